// What the calculator prints after a line: plain text for people, or one
// JSON object for scripts.
#include <algorithm>

#include "app/calc/calc_session.h"
#include "app/calc/calc_text.h"
#include "app/logic/json_writer.h"
#include "graph/view_operations.h"
#include "language/number_format.h"
#include "language/windows1252.h"
#include "resources/string_table.h"
#include "resources/text_catalog.h"

namespace plotvane {
namespace {

constexpr const char* kWindowNames[kToolWindowCount] = {nullptr,    "axes",    "colors", "buttons",
                                                        "decimals", "log-file", "sliders", "table"};

const char* MarkColorName(int kind) {
  switch (kind) {
    case kMarkCurvePoint: return "black";
    case kMarkAxisPoint: return "blue";
    default: return "red";
  }
}

std::string WithNewlines(const std::string& boxText) {
  std::string out;
  for (std::size_t i = 0; i < boxText.size(); ++i) {
    if (boxText[i] == '\r' && i + 1 < boxText.size() && boxText[i + 1] == '\n') continue;
    out += boxText[i];
  }
  return out;
}

std::string Label(double v, FormatKind kind, const Settings& settings) {
  return Utf8FromWindows1252(FormatNumber(v, kind, settings.numberFormat, settings.axes));
}

}  // namespace

std::string CalcSession::PlainReport() const {
  if (ui_.errorWindowOpen) return PlainError();
  if (shown_ != Shown::Fields) return PlainState();
  auto& ui = const_cast<PlainUserInterface&>(ui_);
  const Session& session = state_.session;
  std::string out;
  for (const int f : {kXField, kYField}) {
    const std::string shown = Utf8(ui.Field(f));
    if (shown.find_first_not_of(' ') != std::string::npos) out += shown + "\n";
  }
  if (boxShown_) {
    out += Utf8FromWindows1252(ui.messageCaption) + ":\n";
    std::string lines = WithNewlines(Utf8FromWindows1252(ui.messageText));
    std::size_t from = 0;
    while (from <= lines.size()) {
      const std::size_t end = std::min(lines.find('\n', from), lines.size());
      out += "  " + lines.substr(from, end - from) + "\n";
      from = end + 1;
    }
  }
  const PointMark& mark = session.equations.mark;
  if (mark.kind != kMarkNone) {
    out += std::string("marked in ") + MarkColorName(mark.kind) + ":  x = " +
           Label(mark.x, FormatKind::Result, session.settings) + "   y = " +
           Label(mark.y, FormatKind::Result, session.settings) + "\n";
  }
  if (out.empty()) {
    const int n = session.equations.curves.count;
    out = n == 0 ? "(nothing to show)\n"
                 : "(" + std::to_string(n) + (n == 1 ? " curve entry" : " curve entries") + " on the graph)\n";
  }
  return out;
}

// The message, and the field with the marked characters under it.
std::string CalcSession::PlainError() const {
  auto& ui = const_cast<PlainUserInterface&>(ui_);
  const ErrorState& error = state_.session.language.error;
  std::string out = Utf8FromWindows1252(ErrorMessage(ui.shownCode, ui.shownText.c_str())) + "\n";
  const AxesWindowState& axes = state_.tools.axes;
  if (error.Pending()) {
    const InputField& field = ui.Field(error.field);
    const std::string where = error.field == kEquationField2 ? "  (second equation) "
                              : error.field == kXField       ? "  (x field) "
                              : error.field == kYField       ? "  (y field) "
                                                             : "  ";
    out += where + Utf8(field) + "\n";
    out += std::string(where.size(), ' ') + MarkerLine(error.span.start, error.span.end) + "\n";
  } else if (ui.shownOwner == kAxesWindow && axes.markedLimit >= 0) {
    const std::string where = "  (" + std::string(CatalogText(kAxisLimitCaptions[axes.markedLimit])) + ") ";
    out += where + Utf8(axisFields_[axes.markedLimit]) + "\n";
    out += std::string(where.size(), ' ') + MarkerLine(axes.marker.start, axes.marker.end) + "\n";
  } else if (ui.shownOwner != kMainWindow && ui.shownOwner == state_.lessons.marker.window) {
    out += PlainLessonError();
  }
  return out;
}

// The state a tool window line changed.
std::string CalcSession::PlainState() const {
  const Settings& settings = state_.session.settings;
  const Axes& a = settings.axes;
  switch (shown_) {
    case Shown::Axes:
      return "axes: x " + Label(a.xFrom, FormatKind::XAxisLabel, settings) + " .. " +
             Label(a.xTo, FormatKind::XAxisLabel, settings) + ",  y " +
             Label(a.yFrom, FormatKind::YAxisLabel, settings) + " .. " +
             Label(a.yTo, FormatKind::YAxisLabel, settings) + (settings.grid ? ",  grid" : "") +
             (settings.look == Look::Classroom ? ",  classroom look" : "") + "\n";
    case Shown::Colors: {
      const EquationState& eq = state_.session.equations;
      std::string out = std::string("color: ") + CurveColorNames[settings.currentColor] + "\ncurves:";
      if (eq.curves.count == 0) out += " none";
      for (int i = 0; i < eq.curves.count; ++i) {
        out += (i ? ", " : " ") + std::to_string(i + 1) + " " + CurveColorNames[eq.curves.color[i]];
        if (eq.curves.frozen[i]) out += " (frozen)";
        if (i == eq.selectedEntry) out += " (selected)";
      }
      return out + "\n";
    }
    case Shown::Buttons: {
      std::string out = "buttons:";
      if (state_.buttons.count == 0) out += " none";
      for (int i = 0; i < state_.buttons.count; ++i) {
        out += (i ? ", " : " ") + std::to_string(i + 1) + " " + Utf8FromWindows1252(state_.buttons.entries[i].name.Str());
      }
      out += "\n";
      if (OpenWindow() == kButtonsWindow) {
        out += "Define button: number " + Utf8(buttonNumber_) + ", name " + Utf8(buttonName_) + "\n";
      }
      return out;
    }
    case Shown::Decimals: {
      const NumberFormat& f = settings.numberFormat;
      return "decimals: " + std::to_string(f.digits) + (f.floatingPoint ? " significant digits, " : " decimals, ") +
             (f.pointSeparator ? "point, " : "comma, ") + (f.powerOfTen ? "1*10^6" : "1E6") + "\n";
    }
    case Shown::Setup:
      return setupReport_ + "\n";
    case Shown::Export:
      return exportReport_ + "\n";
    case Shown::Clipboard:
      return "clipboard: " + Utf8FromWindows1252(clipboard_) + "\n";
    case Shown::Tangent:
      return PlainTangent();
    case Shown::Sliders:
      return PlainSliders();
    case Shown::Table:
      return PlainTable();
    case Shown::Log: {
      static const char* const kModes[] = {"no log-file", "save only errors", "save all equations"};
      const int mode = settings.logMode;
      return std::string("log-file: ") + (mode >= 0 && mode <= 2 ? kModes[mode] : "?") + "\n";
    }
    default: {
      const int open = OpenWindow();
      return open == kMainWindow ? "(no tool window open)\n" : std::string("(") + kWindowNames[open] + " window open)\n";
    }
  }
}

std::string CalcSession::JsonReport() const {
  auto& ui = const_cast<PlainUserInterface&>(ui_);
  const Session& session = state_.session;
  std::string out = "{\"x\": " + JsonString(Utf8(ui.Field(kXField))) +
                    ", \"y\": " + JsonString(Utf8(ui.Field(kYField))) +
                    ", \"fields\": [" + JsonString(Utf8(ui.Field(kEquationField1))) + ", " +
                    JsonString(Utf8(ui.Field(kEquationField2))) + "]" +
                    ", \"entries\": " + std::to_string(session.equations.curves.count) + ", \"results\": [";
  const ResultValues& results = session.equations.resultValues;
  for (int i = 0; i < results.count; ++i) out += (i ? ", " : "") + JsonNumber(results.values[i]);
  out += "]";
  const PointMark& mark = session.equations.mark;
  if (mark.kind != kMarkNone) {
    out += ", \"mark\": {\"kind\": " + std::to_string(mark.kind) + ", \"x\": " + JsonNumber(mark.x) +
           ", \"y\": " + JsonNumber(mark.y) + "}";
  }
  if (boxShown_) out += ", \"box\": " + JsonString(Utf8FromWindows1252(ui.messageText));
  if (shown_ == Shown::Clipboard && !ui.errorWindowOpen) {
    out += ", \"clipboard\": " + JsonString(Utf8FromWindows1252(clipboard_));
  }
  out += JsonTangent();
  out += JsonTable();
  out += JsonState();
  if (ui.errorWindowOpen) out += JsonError();
  return out + "}\n";
}

std::string CalcSession::JsonState() const {
  const Session& session = state_.session;
  const Settings& settings = session.settings;
  const Axes& a = settings.axes;
  std::string out = ", \"axes\": {\"x\": [" + JsonNumber(a.xFrom) + ", " + JsonNumber(a.xTo) + ", " +
                    JsonNumber(a.xStep) + "], \"y\": [" + JsonNumber(a.yFrom) + ", " + JsonNumber(a.yTo) + ", " +
                    JsonNumber(a.yStep) + "]}";
  out += ", \"color\": " + std::to_string(settings.currentColor) + ", \"curves\": [";
  const CurveTable& curves = session.equations.curves;
  for (int i = 0; i < curves.count; ++i) {
    out += std::string(i ? ", " : "") + "{\"color\": " + std::to_string(curves.color[i]) +
           ", \"frozen\": " + std::to_string(curves.frozen[i] ? 1 : 0) + "}";
  }
  out += "], \"selected\": " + std::to_string(session.equations.selectedEntry);
  const NumberFormat& f = settings.numberFormat;
  out += ", \"format\": [" + std::to_string(f.digits) + ", " + std::to_string(f.pointSeparator) + ", " +
         std::to_string(f.floatingPoint) + ", " + std::to_string(f.powerOfTen) + "], \"buttons\": [";
  for (int i = 0; i < state_.buttons.count; ++i) {
    const ButtonSlot& b = state_.buttons.entries[i];
    out += std::string(i ? ", " : "") + "{\"name\": " + JsonString(Utf8FromWindows1252(b.name.Str())) +
           ", \"formulas\": [" + JsonString(Utf8FromWindows1252(b.formula1.Str())) + ", " +
           JsonString(Utf8FromWindows1252(b.formula2.Str())) + "]}";
  }
  const FormulaFont& font = state_.font;
  out += "], \"log\": " + std::to_string(settings.logMode) + ", \"font\": [" +
         JsonString(Utf8FromWindows1252(font.name.Str())) + ", " + std::to_string(font.height) + ", " +
         std::to_string(font.weight) + "]";
  out += std::string(", \"grid\": ") + (settings.grid ? "true" : "false");
  out += std::string(", \"look\": \"") + LookName(settings.look) + "\"";
  out += JsonSliders();
  const int open = OpenWindow();
  out += ", \"window\": " + (open == kMainWindow ? std::string("null") : JsonString(kWindowNames[open]));
  return out;
}

// The error with the field that holds the marker: a main-window field
// (1 .. 4), or a limit field of the Axes window.
std::string CalcSession::JsonError() const {
  const ErrorState& error = state_.session.language.error;
  std::string out = ", \"error\": {\"code\": " + std::to_string(ui_.shownCode) + ", \"message\": " +
                    JsonString(Utf8FromWindows1252(ErrorMessage(ui_.shownCode, ui_.shownText.c_str()))) +
                    ", \"field\": " + std::to_string(error.field);
  const AxesWindowState& axes = state_.tools.axes;
  if (error.Pending()) {
    out += ", \"start\": " + std::to_string(error.span.start) + ", \"end\": " + std::to_string(error.span.end);
  } else if (ui_.shownOwner == kAxesWindow && axes.markedLimit >= 0) {
    out += ", \"window\": \"axes\", \"limit\": " + std::to_string(axes.markedLimit) +
           ", \"start\": " + std::to_string(axes.marker.start) + ", \"end\": " + std::to_string(axes.marker.end);
  } else if (ui_.shownOwner != kMainWindow && ui_.shownOwner == state_.lessons.marker.window) {
    out += JsonLessonError();
  } else if (ui_.shownOwner != kMainWindow && ui_.shownOwner < kToolWindowCount) {
    out += ", \"window\": " + JsonString(kWindowNames[ui_.shownOwner]);
  }
  return out + "}";
}

}  // namespace plotvane
