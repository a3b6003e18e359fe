// What the calculator prints after a line: plain text for people, or one
// JSON object for scripts.
#include <algorithm>

#include "app/calc/calc_session.h"
#include "app/calc/calc_text.h"
#include "app/logic/state_json.h"
#include "app/logic/tool_windows.h"
#include "graph/view_operations.h"
#include "language/number_format.h"
#include "language/windows1252.h"
#include "resources/calculus_texts.h"
#include "resources/string_table.h"
#include "resources/text_catalog.h"

namespace plotvane {
namespace {

// Three of the names are consecutive catalog texts counted from kTextFirstMarkColor, so those must
// keep their order; the turning point's name is a text of its own. Kinds without a case share the
// third of the consecutive names.
const char* MarkColorName(int kind) {
  switch (kind) {
    case kMarkCurvePoint: return CatalogText(kTextFirstMarkColor);
    case kMarkAxisPoint: return CatalogText(kTextFirstMarkColor + 1);
    case kMarkTurningPoint: return CatalogText(kStrTurningPointColor);
    default: return CatalogText(kTextFirstMarkColor + 2);
  }
}

// Drops a carriage return only when a newline follows: "a\r\nb" becomes "a\nb", while a lone
// carriage return stays, also at the end of the text.
std::string WithNewlines(const std::string& boxText) {
  std::string out;
  for (std::size_t i = 0; i < boxText.size(); ++i) {
    if (boxText[i] == '\r' && i + 1 < boxText.size() && boxText[i + 1] == '\n') continue;
    out += boxText[i];
  }
  return out;
}

// `kind` lets the axis limits be written as axis labels and the marked point as a result.
std::string Label(double v, FormatKind kind, const Settings& settings) {
  return Utf8FromWindows1252(FormatNumber(v, kind, settings.numberFormat, settings.axes));
}

}  // namespace

// An open error window hides everything else, and a line that set shown_ gets only that state.
// Otherwise the answer is built up from the fields that are not blank, the message box and the
// marked point.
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
    // The comparison includes the end, so an empty text still gives one indented line. For "a\nb",
    // of size 3, the lines start at 0 and 2; then `from` is 4 and the loop ends. The last line has
    // no newline to find, and std::min turns the failed search into the size.
    while (from <= lines.size()) {
      const std::size_t end = std::min(lines.find('\n', from), lines.size());
      out += "  " + lines.substr(from, end - from) + "\n";
      from = end + 1;
    }
  }
  const PointMark& mark = session.equations.mark;
  if (mark.kind != kMarkNone) {
    out += WithArguments(CatalogText(kTextMarked), {MarkColorName(mark.kind),
                                                    Label(mark.x, FormatKind::Result, session.settings),
                                                    Label(mark.y, FormatKind::Result, session.settings)}) +
           "\n";
  }
  // With no field, box or mark to print, the number of curve entries is told, so that a line is
  // not answered with silence.
  if (out.empty()) {
    const int n = session.equations.curves.count;
    out = n == 0   ? std::string(CatalogText(kTextNothingToShow))
          : n == 1 ? std::string(CatalogText(kTextOneCurveEntry))
                   : WithArguments(CatalogText(kTextCurveEntries), {std::to_string(n)});
    out += "\n";
  }
  return out;
}

// The message, and the field with the marked characters under it.
std::string CalcSession::PlainError() const {
  auto& ui = const_cast<PlainUserInterface&>(ui_);
  const ErrorState& error = state_.session.language.error;
  // The message is made from the code and text the window was opened with; the error states below
  // only serve to find the marked characters.
  std::string out = Utf8FromWindows1252(ErrorMessage(ui.shownCode, ui.shownText.c_str())) + "\n";
  const AxesWindowState& axes = state_.tools.axes;
  // The pending input error is tried first, then a marked limit of the Axes window, then a lesson
  // window's marker. An error that fits none of them is answered with the message alone.
  if (error.Pending()) {
    const InputField& field = ui.Field(error.field);
    // Fields without a case here, such as the first equation's, get just the indent.
    const std::string where = error.field == kEquationField2 ? CatalogText(kTextInSecondEquation)
                              : error.field == kXField       ? CatalogText(kTextInXField)
                              : error.field == kYField       ? CatalogText(kTextInYField)
                                                             : "  ";
    out += where + Utf8(field) + "\n";
    // The marks are shifted by the width of `where`, since the span counts from the start of the
    // field and not of the printed line.
    out += BlanksUnder(where) + MarkerLine(error.span.start, error.span.end) + "\n";
  } else if (ui.shownOwner == kAxesWindow && axes.markedLimit >= 0) {
    const std::string where = "  (" + std::string(CatalogText(kAxisLimitCaptions[axes.markedLimit])) + ") ";
    out += where + Utf8(tools_.axes[axes.markedLimit]) + "\n";
    // Errors owned by the main window are kept out, so its number in the marker is not taken for a
    // lesson control.
    out += BlanksUnder(where) + MarkerLine(axes.marker.start, axes.marker.end) + "\n";
  } else if (ui.shownOwner != kMainWindow && ui.shownOwner == state_.lessons.marker.window) {
    out += PlainLessonError();
  }
  return out;
}

// The next curve's color and each curve entry's.
std::string CalcSession::PlainColors() const {
  const EquationState& eq = state_.session.equations;
  std::string out = WithArguments(CatalogText(kTextColorState), {CurveColorName(state_.session.settings.currentColor)}) +
                    "\n" + CatalogText(kTextCurvesState);
  if (eq.curves.count == 0) out += CatalogText(kTextNone);
  for (int i = 0; i < eq.curves.count; ++i) {
    // Entries are printed counting from 1, but selectedEntry counts from 0: the entry at index 0
    // is shown as 1.
    out += (i ? ", " : " ") + std::to_string(i + 1) + " " + CurveColorName(eq.curves.color[i]);
    if (eq.curves.frozen[i]) out += CatalogText(kTextFrozen);
    if (eq.curves.derivative[i]) out += CatalogText(kTextWithDerivative);
    if (i == eq.selectedEntry) out += CatalogText(kTextSelected);
  }
  return out + "\n";
}

// The state a tool window line changed.
std::string CalcSession::PlainState() const {
  const Settings& settings = state_.session.settings;
  const Axes& a = settings.axes;
  switch (shown_) {
    case Shown::Axes:
      return WithArguments(CatalogText(kTextAxesState),
                           {Label(a.xFrom, FormatKind::XAxisLabel, settings), Label(a.xTo, FormatKind::XAxisLabel, settings),
                            Label(a.yFrom, FormatKind::YAxisLabel, settings), Label(a.yTo, FormatKind::YAxisLabel, settings)}) +
             (settings.grid ? CatalogText(kTextWithGrid) : "") +
             (settings.look == Look::Classroom ? CatalogText(kTextWithClassroomLook) : "") + "\n";
    case Shown::Colors:
      return PlainColors();
    case Shown::Buttons: {
      std::string out = CatalogText(kTextButtonsState);
      if (state_.buttons.count == 0) out += CatalogText(kTextNone);
      for (int i = 0; i < state_.buttons.count; ++i) {
        out += (i ? ", " : " ") + std::to_string(i + 1) + " " + Utf8FromWindows1252(state_.buttons.entries[i].name.Str());
      }
      out += "\n";
      // The number and name being defined are told only while the Buttons window is open, as the
      // fields have no meaning to the reader otherwise.
      if (OpenWindow() == kButtonsWindow) {
        out += WithArguments(CatalogText(kTextDefineButtonState), {Utf8(tools_.buttonNumber), Utf8(tools_.buttonName)}) +
               "\n";
      }
      return out;
    }
    case Shown::Decimals: {
      const NumberFormat& f = settings.numberFormat;
      // The same digit count means significant digits with floatingPoint set and decimals without
      // it, so the two are printed together.
      return WithArguments(CatalogText(kTextDecimalsState),
                           {std::to_string(f.digits), CatalogText(f.floatingPoint ? kTextSignificantDigits : kTextDecimals),
                            CatalogText(f.pointSeparator ? kTextPoint : kTextComma), f.powerOfTen ? "1*10^6" : "1E6"}) +
             "\n";
    }
    // The setup lines and the lesson file lines both leave their outcome in setupReport_.
    case Shown::Setup:
      return setupReport_ + "\n";
    case Shown::Export:
      return exportReport_ + "\n";
    case Shown::Clipboard:
      return WithArguments(CatalogText(kTextClipboardState), {Utf8FromWindows1252(clipboard_)}) + "\n";
    case Shown::Tangent:
      return PlainTangent();
    case Shown::Sliders:
      return PlainSliders();
    case Shown::Table:
      return PlainTable();
    // This report is passed on as it is; no newline is added here.
    case Shown::Area:
      return areaReport_;
    case Shown::Log: {
      const int mode = settings.logMode;
      // Modes 0 to 2 select consecutive catalog texts from kTextFirstLogMode; other values print
      // "?" instead of reading an unrelated text.
      return WithArguments(CatalogText(kTextLogState), {mode >= 0 && mode <= 2 ? CatalogText(kTextFirstLogMode + mode) : "?"}) +
             "\n";
    }
    // States without a case of their own are answered with the open tool window; kMainWindow from
    // OpenWindow means that none is open.
    default: {
      const int open = OpenWindow();
      return (open == kMainWindow ? std::string(CatalogText(kTextNoToolWindow))
                                  : WithArguments(CatalogText(kTextToolWindowOpen), {ToolWindowName(open)})) +
             "\n";
    }
  }
}

// The state as the page shows it too, with what this line showed.
std::string CalcSession::JsonReport() {
  // FaceShown holds pointers to this local and to members, so it must not outlive the call to
  // StateJson below.
  ShownError error{ui_.shownCode, ui_.shownText, ui_.shownOwner};
  FaceShown shown;
  // A null pointer means that the line showed no such thing, which keeps an absent box apart from
  // one with an empty text.
  shown.error = ui_.errorWindowOpen ? &error : nullptr;
  shown.errorReports = ui_.errorReports;
  shown.boxText = boxShown_ ? &ui_.messageText : nullptr;
  shown.boxCaption = boxShown_ ? &ui_.messageCaption : nullptr;
  shown.extrema = extrema_ ? &*extrema_ : nullptr;
  // The clipboard is passed on only after a line that copied, though clipboard_ keeps its text for
  // later lines.
  shown.clipboard = shown_ == Shown::Clipboard ? &clipboard_ : nullptr;
  return StateJson(state_, ui_, tools_, shown) + "\n";
}

}  // namespace plotvane
