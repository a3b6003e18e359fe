/*
 * Writes the whole state as one JSON object by joining strings. Each helper returns a fragment of
 * keys; those that StateJson appends start with a comma, so MainWindowJson must come first, since
 * its first key has none. A fragment with nothing to say is empty, and then its key is absent.
 * Windows-1252 text passes through Text on its way out, and numbers that JSON can't hold are
 * replaced by null in the table. StateJson finds the sliders once and gives the same list to both
 * slider fragments.
 */
#include "app/logic/state_json.h"

#include <cmath>
#include <vector>

#include "app/logic/area_operations.h"
#include "app/logic/calculus_operations.h"
#include "app/logic/json_writer.h"
#include "app/logic/slider_operations.h"
#include "app/logic/table_operations.h"
#include "app/logic/tool_windows.h"
#include "equations/curve_kind.h"
#include "equations/tangent.h"
#include "graph/colors_operations.h"
#include "graph/view_operations.h"
#include "language/input_errors.h"
#include "language/windows1252.h"
#include "resources/string_table.h"
#include "resources/text_catalog.h"

namespace plotvane {
namespace {

// Indexed by window number, so the order must follow the window constants. The entry of the main
// window is null, and a null pointer must not be joined to a std::string: each user below has to
// rule that window out first.
constexpr const char* kWindowNames[kToolWindowCount] = {nullptr,    "axes",     "colors",  "buttons", "decimals",
                                                        "log-file", "sliders",  "table",   "area"};
// In the order of the control numbers, which LessonErrorJson uses as index.
const char* const kSliderControlNames[kSliderControls] = {"value", "from", "to", "step"};
const char* const kTableControlNames[kTableControls] = {"from", "step", "rows"};

// Converts before quoting, so that JsonString gets UTF-8. Strings that go straight to JsonString
// elsewhere in this file skip the conversion.
std::string Text(const std::string& windows1252) { return JsonString(Utf8FromWindows1252(windows1252)); }
std::string Bool(bool b) { return b ? "true" : "false"; }

std::string LetterJson(int letter) {
  // A one-character string with its terminator; it goes through Text because a display character
  // above 127 is a single byte here but not in UTF-8.
  const char name[2] = {static_cast<char>(LetterDisplayChar(letter)), 0};
  return Text(name);
}

// A field with its selection.
std::string FieldJson(const InputField& field) {
  // The offsets are passed on as the field counts them, in its Windows-1252 text. A letter such as
  // é is one place there but two bytes in the JSON, so a reader must not use them as byte offsets.
  int start = 0, end = 0;
  field.GetSelection(start, end);
  return "{\"text\": " + Text(field.Text()) + ", \"start\": " + std::to_string(start) +
         ", \"end\": " + std::to_string(end) + "}";
}

// A template because the field groups of the tools are different containers; it needs only size()
// and an index that gives an InputField.
template <typename Fields>
std::string FieldsJson(const Fields& fields) {
  std::string out = "[";
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? ", " : "") + FieldJson(fields[i]);
  return out + "]";
}

// The main window's fields, the results and the marked point.
std::string MainWindowJson(const Session& session, UserInterface& ui) {
  std::string out = "\"x\": " + Text(ui.Field(kXField).Text()) + ", \"y\": " + Text(ui.Field(kYField).Text()) +
                    ", \"fields\": [" + Text(ui.Field(kEquationField1).Text()) + ", " +
                    Text(ui.Field(kEquationField2).Text()) + "]" +
                    ", \"entries\": " + std::to_string(session.equations.curves.count) + ", \"results\": [";
  const ResultValues& results = session.equations.resultValues;
  for (int i = 0; i < results.count; ++i) out += (i ? ", " : "") + JsonNumber(results.values[i]);
  out += "]";
  // The key is left out when there is no mark, so a reader has to test for it rather than expect
  // null.
  const PointMark& mark = session.equations.mark;
  if (mark.kind != kMarkNone) {
    out += ", \"mark\": {\"kind\": " + std::to_string(mark.kind) + ", \"x\": " + JsonNumber(mark.x) +
           ", \"y\": " + JsonNumber(mark.y) + "}";
  }
  return out;
}

std::string TangentJson(const Session& session) {
  // The tangent key has three shapes: absent with the setting off, a string saying why when there
  // is no tangent at the mark, and an object with the point and the slope otherwise.
  if (!session.settings.tangent) return "";
  const TangentLine tangent = TangentAtMark(session);
  if (!tangent.exists) return ", \"tangent\": " + Text(TangentText(tangent, session.settings));
  return ", \"tangent\": {\"x\": " + JsonNumber(tangent.x) + ", \"y\": " + JsonNumber(tangent.y) +
         ", \"slope\": " + JsonNumber(tangent.slope) + "}";
}

// The rows of the open Table window: an empty cell is null.
std::string TableJson(ProgramState& state) {
  // The rows are evaluated anew on each call, so a closed window costs nothing and its key is
  // absent.
  if (!IsToolWindowOpen(state, kTableWindow)) return "";
  Session& session = state.session;
  const TableColumns columns = ValueTableColumns(session);
  const TableSetup setup = CurrentTableSetup(state);
  // One buffer serves all rows; ValueTableRow fills one number per column. The values are computed
  // row by row but written column by column, so each column gathers its own string: with 1 in row
  // 0 and 4 in row 1 it grows from "1" to "1, 4".
  std::vector<double> row(static_cast<std::size_t>(columns.count));
  std::vector<std::string> values(static_cast<std::size_t>(columns.count));
  std::string xs;
  for (int r = 0; r < setup.rows; ++r) {
    const double t = TableArgument(setup, r);
    ValueTableRow(session, columns, t, row.data());
    xs += (r ? ", " : "") + JsonNumber(t);
    for (int i = 0; i < columns.count; ++i) {
      // JSON has no notation for NaN or infinity. The null also keeps the place, so that entry r
      // of a column still belongs to entry r of x.
      values[i] += (r ? ", " : "") + (std::isfinite(row[i]) ? JsonNumber(row[i]) : std::string("null"));
    }
  }
  std::string out = ", \"table\": {\"x\": [" + xs + "], \"columns\": [";
  for (int i = 0; i < columns.count; ++i) {
    const TableColumn& c = columns.columns[i];
    // The std::string around the separator is needed: without it two character pointers would be
    // added, which does not compile.
    out += std::string(i ? ", " : "") + "{\"entry\": " + std::to_string(c.entry) + ", \"curve\": " +
           std::to_string(c.curve) + ", \"key\": " + LetterJson(RulesOf(c.kind).ArgumentLetter()) + ", \"head\": " +
           JsonString(TableColumnHead(columns, i)) + ", \"values\": [" + values[i] + "]}";
  }
  return out + "]}";
}

// The view, the colors, the number format, the buttons, the log and the font.
std::string SettingsJson(const ProgramState& state) {
  const Session& session = state.session;
  const Settings& settings = session.settings;
  const Axes& a = settings.axes;
  std::string out = ", \"axes\": {\"x\": [" + JsonNumber(a.xFrom) + ", " + JsonNumber(a.xTo) + ", " +
                    JsonNumber(a.xStep) + "], \"y\": [" + JsonNumber(a.yFrom) + ", " + JsonNumber(a.yTo) + ", " +
                    JsonNumber(a.yStep) + "]}";
  out += ", \"color\": " + std::to_string(settings.currentColor) + ", \"curves\": [";
  const CurveTable& curves = session.equations.curves;
  for (int i = 0; i < curves.count; ++i) {
    // Color and frozen are given for each entry, derivative only where it is true.
    out += std::string(i ? ", " : "") + "{\"color\": " + std::to_string(curves.color[i]) +
           ", \"frozen\": " + std::to_string(curves.frozen[i] ? 1 : 0) +
           (curves.derivative[i] ? ", \"derivative\": true}" : "}");
  }
  out += "], \"selected\": " + std::to_string(session.equations.selectedEntry);
  const NumberFormat& f = settings.numberFormat;
  // An array without names, so the order digits, decimal sign, floating point, power of ten is
  // part of the format that readers rely on.
  out += ", \"format\": [" + std::to_string(f.digits) + ", " + std::to_string(f.pointSeparator) + ", " +
         std::to_string(f.floatingPoint) + ", " + std::to_string(f.powerOfTen) + "], \"buttons\": [";
  for (int i = 0; i < state.buttons.count; ++i) {
    const ButtonSlot& b = state.buttons.entries[i];
    out += std::string(i ? ", " : "") + "{\"name\": " + Text(b.name.Str()) + ", \"formulas\": [" +
           Text(b.formula1.Str()) + ", " + Text(b.formula2.Str()) + "]}";
  }
  const FormulaFont& font = state.font;
  out += "], \"log\": " + std::to_string(settings.logMode) + ", \"font\": [" + Text(font.name.Str()) + ", " +
         std::to_string(font.height) + ", " + std::to_string(font.weight) + "]";
  out += std::string(", \"grid\": ") + Bool(settings.grid);
  // The name is put between quotes without escaping, so LookName must return plain text with no
  // quote or backslash.
  out += std::string(", \"look\": \"") + LookName(settings.look) + "\"";
  out += std::string(", \"relations\": ") + Bool(settings.relations);
  return out;
}

std::string SlidersJson(const SliderList& list) {
  std::string out = ", \"sliders\": [";
  for (int i = 0; i < list.count; ++i) {
    const Slider& s = list.entries[i];
    out += std::string(i ? ", " : "") + "{\"letter\": " + LetterJson(s.letter) + ", \"value\": " + JsonNumber(s.value) +
           ", \"range\": [" + JsonNumber(s.range.from) + ", " + JsonNumber(s.range.to) + ", " +
           JsonNumber(s.range.step) + "]}";
  }
  return out + "]";
}

// What the Sliders window shows of each slider: the position of its
// slider from 0 to the last, and the texts of its four fields.
std::string SliderControlsJson(const ProgramState& state, const SliderList& list) {
  std::string out = ", \"sliderControls\": [";
  for (int i = 0; i < list.count; ++i) {
    const Slider& s = list.entries[i];
    // Temporary fields receive the texts, so the window's own fields are untouched. These are the
    // texts for the slider as it stands; what a user has typed but not entered appears under
    // "tools" in FaceJson instead.
    std::array<PlainField, kSliderControls> texts;
    WriteSliderFields(state, s, {&texts[0], &texts[1], &texts[2], &texts[3]});
    out += std::string(i ? ", " : "") + "{\"letter\": " + LetterJson(s.letter) +
           ", \"position\": " + std::to_string(s.position) + ", \"last\": " + std::to_string(s.lastPosition) +
           ", \"texts\": [";
    for (int c = 0; c < kSliderControls; ++c) out += (c ? ", " : "") + Text(texts[c].Text());
    out += "]}";
  }
  const int playing = state.lessons.sliders.playing;
  // The letter is converted only while Play runs; otherwise playing may hold no letter to convert.
  return out + "], \"playing\": " + (IsPlaying(state) ? LetterJson(playing) : std::string("null"));
}

// The open windows and the fields of every tool window, the equation
// fields' selections, the pending error's field and the file's name.
std::string FaceJson(const ProgramState& state, UserInterface& ui, PlainToolFields& fields) {
  std::string out = ", \"open\": [";
  bool first = true;
  // Starting at kFirstToolWindow keeps the null name of the main window out of the join below.
  for (int w = kFirstToolWindow; w < kToolWindowCount; ++w) {
    if (!IsToolWindowOpen(state, w)) continue;
    out += std::string(first ? "" : ", ") + "\"" + kWindowNames[w] + "\"";
    first = false;
  }
  out += "], \"selections\": [";
  // Relies on the field numbers from kEquationField1 to kYField being consecutive; a reader gets
  // the pairs in that order, without names.
  for (int f = kEquationField1; f <= kYField; ++f) {
    int start = 0, end = 0;
    ui.Field(f).GetSelection(start, end);
    out += std::string(f == kEquationField1 ? "" : ", ") + "[" + std::to_string(start) + ", " + std::to_string(end) + "]";
  }
  out += "], \"pending\": " + std::to_string(state.session.language.error.field) +
         ", \"freeze\": " + Bool(FrozenFlagShown(state.session));
  out += ", \"tools\": {\"axes\": " + FieldsJson(fields.axes) + ", \"buttonNumber\": " +
         FieldJson(fields.buttonNumber) + ", \"buttonName\": " + FieldJson(fields.buttonName) +
         ", \"digits\": " + FieldJson(fields.digits) + ", \"log\": " + std::to_string(state.tools.logChoice) +
         ", \"slider\": " + FieldsJson(fields.slider) + ", \"table\": " + FieldsJson(fields.table) + "}";
  return out + ", \"file\": " + Text(state.filePath.Str());
}

// Where the marker of an error in a field of the Sliders or Table window is.
std::string LessonErrorJson(const LessonMarker& m) {
  // The Sliders, Table and Area windows share one marker. Only a slider row needs a letter to be
  // found, and the control number is looked up in the names of its own window. The caller must
  // have ruled out the main window.
  const bool slider = m.window == kSlidersWindow;
  std::string out = std::string(", \"window\": \"") + kWindowNames[m.window] + "\"";
  if (slider) out += ", \"letter\": " + LetterJson(m.letter);
  const char* const* controls =
      slider ? kSliderControlNames : m.window == kAreaWindow ? kAreaControlNames : kTableControlNames;
  out += std::string(", \"control\": \"") + controls[m.control] +
         "\", \"start\": " + std::to_string(m.span.start) + ", \"end\": " + std::to_string(m.span.end);
  return out;
}

// The error with the field that holds the marker: a main-window field
// (1 .. 4), a limit field of the Axes window or a field of the lessons'.
std::string ErrorJson(const ProgramState& state, const ShownError& shown) {
  const ErrorState& error = state.session.language.error;
  std::string out = ", \"error\": {\"code\": " + std::to_string(shown.code) + ", \"message\": " +
                    Text(ErrorMessage(shown.code, shown.text.c_str())) + ", \"field\": " + std::to_string(error.field);
  const AxesWindowState& axes = state.tools.axes;
  // The first case that fits decides. A pending error in a main-window field comes before the
  // marks of the tool windows; the last case names the window alone, when no place in it is
  // marked.
  if (error.Pending()) {
    out += ", \"start\": " + std::to_string(error.span.start) + ", \"end\": " + std::to_string(error.span.end);
  } else if (shown.owner == kAxesWindow && axes.markedLimit >= 0) {
    out += ", \"window\": \"axes\", \"limit\": " + std::to_string(axes.markedLimit) +
           ", \"start\": " + std::to_string(axes.marker.start) + ", \"end\": " + std::to_string(axes.marker.end);
  } else if (shown.owner != kMainWindow && shown.owner == state.lessons.marker.window) {
    out += LessonErrorJson(state.lessons.marker);
  } else if (shown.owner != kMainWindow && shown.owner < kToolWindowCount) {
    out += ", \"window\": " + JsonString(kWindowNames[shown.owner]);
  }
  return out + "}";
}

}  // namespace

const char* ToolWindowName(int window) {
  // Null for the main window and for numbers outside the table, so a caller must test before using
  // the name.
  return window > kMainWindow && window < kToolWindowCount ? kWindowNames[window] : nullptr;
}

std::string StateJson(ProgramState& state, UserInterface& ui, PlainToolFields& fields, const FaceShown& shown) {
  std::string out = "{" + MainWindowJson(state.session, ui);
  if (shown.boxText) out += ", \"box\": " + Text(*shown.boxText);
  // A command that ended in an error reports no clipboard text, even if one was handed in.
  if (shown.clipboard && !shown.error) out += ", \"clipboard\": " + Text(*shown.clipboard);
  if (shown.extrema) out += TurningPointsJson(*shown.extrema);
  out += TangentJson(state.session) + TableJson(state) + AreaJson(state) + SettingsJson(state);
  // FindSliders and not ListSliders: writing the state must not change which letters it remembers
  // or stop Play.
  const SliderList sliders = FindSliders(state.lessons.sliders, ui);
  out += SlidersJson(sliders);
  // The keys the page needs besides the calculator's first ones.
  if (shown.boxCaption) out += ", \"boxCaption\": " + Text(*shown.boxCaption);
  if (state.session.settings.tangent) {
    // Always a string where the tangent key may be an object; with no tangent at the mark both
    // hold the same text.
    out += ", \"tangentText\": " + Text(TangentText(TangentAtMark(state.session), state.session.settings));
  }
  if (shown.error) {
    // The explanation's string number is the base plus the error code, so code 31 reads
    // kStrExplanationBase + 31. A code without a text gives an empty string, not a missing key.
    const char* explanation = CatalogText(kStrExplanationBase + shown.error->code);
    out += ", \"explanation\": " + JsonString(explanation ? explanation : "");
  }
  out += SliderControlsJson(state, sliders) + FaceJson(state, ui, fields) +
         ", \"reports\": " + std::to_string(shown.errorReports);
  // This names the first open tool window, or null with none open. It is separate from the window
  // inside the error object, which says where the error belongs.
  const int open = FirstOpenToolWindow(state);
  out += ", \"window\": " + (open == kMainWindow ? std::string("null") : JsonString(kWindowNames[open]));
  if (shown.error) out += ErrorJson(state, *shown.error);
  return out + "}";
}

}  // namespace plotvane
