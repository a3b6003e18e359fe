// The lines of the tool windows: each does what the named control does,
// through the same core functions as the windows. Each line of the table
// in calc_lines.cpp has a member of its own here.
#include <algorithm>

#include "app/calc/calc_session.h"
#include "app/calc/calc_text.h"
#include "app/logic/calculus_operations.h"
#include "app/logic/formula_buttons.h"
#include "app/logic/relations_switch.h"
#include "app/logic/tool_windows.h"
#include "graph/axes_operations.h"
#include "graph/colors_operations.h"
#include "graph/view_operations.h"
#include "language/decimals_operations.h"
#include "language/windows1252.h"

namespace plotvane {
namespace {

// Takes just "0" or "1"; for another word flag keeps its old value.
bool ReadFlag(const std::string& word, bool& flag) {
  if (word != "0" && word != "1") return false;
  flag = word == "1";
  return true;
}

// The I of ">axis I TEXT" and ">step I up|down".
bool ReadLimit(const Word& word, int& limit) {
  // limit is written before its range is checked, so it may be out of range when this returns
  // false and must not index a field then.
  return ReadInteger(word.text, limit) && limit >= 0 && limit < kAxisLimitCount;
}

// Needs exactly one word, in lower case; on keeps its value otherwise.
bool ReadOnOff(const std::vector<Word>& words, bool& on) {
  if (words.size() != 1 || (words[0].text != "on" && words[0].text != "off")) return false;
  on = words[0].text == "on";
  return true;
}

// Exactly `count` numbers.
bool ReadNumbers(const std::string& arguments, double* v, std::size_t count) {
  const std::vector<Word> words = SplitWords(arguments, 0);
  bool ok = words.size() == count;
  // Stops at the first word that is no number, leaving the rest of v as it was. With count 0 the
  // loop never touches v, so a null pointer will do.
  for (std::size_t i = 0; ok && i < count; ++i) ok = ReadNumber(words[i].text, v[i]);
  return ok;
}

// The button number of >button and >unbutton, and the rest of the line after it.
bool SplitButtonNumber(const std::string& text, std::string& number, std::string& rest) {
  const std::size_t numberStart = text.find_first_not_of(' ');
  if (numberStart == std::string::npos) return false;
  const std::size_t numberEnd = std::min(text.find_first_of(" \t", numberStart), text.size());
  number = text.substr(numberStart, numberEnd - numberStart);
  // Drops just the one separator after the number: "3 Sine\tsin(x)" gives number "3" and rest
  // "Sine\tsin(x)". Tabs further on stay, because ButtonLine splits at them.
  rest = numberEnd < text.size() ? text.substr(numberEnd + 1) : std::string();
  return true;
}

}  // namespace

// Returns false every time, so that a handler can set the problem and refuse the line in one
// return statement.
bool CalcSession::Wrong(const Line& line, std::string& problem) {
  problem = CatalogText(line.usage);
  return false;
}

bool CalcSession::RegretLine(const Line& line, const std::string& arguments, std::string& problem) {
  if (!arguments.empty()) return Wrong(line, problem);
  // Works on the window that is already open and opens none, since there is nothing to take back
  // in a window opened just now.
  if (OpenWindow() == kAxesWindow) {
    shown_ = Shown::Axes;
    RegretAxes(state_.tools.axes, state_.session, ui_, toolFields_.axes);
    return true;
  }
  if (OpenWindow() == kColorsWindow) {
    shown_ = Shown::Colors;
    RegretColors(state_.tools.colors, state_.session, ui_);
    return true;
  }
  problem = CatalogText(kTextNoRegretWindow);
  return false;
}

bool CalcSession::EscLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::vector<Word> words = SplitWords(arguments, 0);
  // -1 means that no limit was named. ReadLimit accepts nothing below 0, so the two cases cannot
  // be mixed up.
  int limit = -1;
  if (words.size() > 1 || (words.size() == 1 && !ReadLimit(words[0], limit))) return Wrong(line, problem);
  const int open = OpenWindow();
  if (open != kAxesWindow && open != kColorsWindow) {
    problem = CatalogText(kTextNoEscWindow);
    return false;
  }
  // The limits are fields of the Axes window, so a number makes no sense while Colors / Freeze is
  // open.
  if (limit >= 0 && open != kAxesWindow) {
    problem = CatalogText(kTextColorsHasNoLimits);
    return false;
  }
  shown_ = Shown::Axes;
  // A named limit passes its field on, no limit passes null. A true result changes the report from
  // the axes to the window state.
  if (EscapeToolWindow(state_, ui_, open, limit >= 0 ? &tools_.axes[limit] : nullptr)) shown_ = Shown::Window;
  return true;
}

bool CalcSession::CloseLine(const Line& line, const std::string& arguments, std::string& problem) {
  shown_ = Shown::Window;
  if (!arguments.empty()) return Wrong(line, problem);
  // The result is not needed here: a window that refuses to close does not make the line a wrong
  // one, and Enter finds a pending error through ui_.errorWindowOpen.
  CloseOpenWindow();
  return true;
}

// --- Axes ------------------------------------------------------------------------

bool CalcSession::AxesWindowReady() {
  // Set before the opening is tried, so the report is about the axes even when another window
  // blocks it.
  shown_ = Shown::Axes;
  return EnsureOpen(kAxesWindow);
}

void CalcSession::EnterAxes() { EnterAxisFields(state_.tools.axes, state_.session, ui_, toolFields_.axes); }

bool CalcSession::AxesLine(const Line& line, const std::string& arguments, std::string& problem) {
  // Converted before splitting, because the input fields take Windows-1252 text and not the UTF-8
  // of the terminal.
  const std::vector<Word> words = SplitWords(Windows1252FromUtf8(arguments), 0);
  if (words.size() != kAxisLimitCount) return Wrong(line, problem);
  // A window that cannot open still counts as an accepted line. False would make Enter print
  // problem, which is empty here, instead of the report with the error.
  if (!AxesWindowReady()) return true;
  // Every limit is typed before the one EnterAxes, so a new range is entered as a whole and never
  // as a mix of old and new limits.
  for (int i = 0; i < kAxisLimitCount; ++i) tools_.axes[i].Type(words[i].text);
  EnterAxes();
  return true;
}

bool CalcSession::AxisLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::string text = Windows1252FromUtf8(arguments);
  const std::vector<Word> words = SplitWords(text, 0);
  int limit = -1;
  if (words.empty() || !ReadLimit(words[0], limit)) return Wrong(line, problem);
  if (!AxesWindowReady()) return true;
  // The offset counts in the converted text, so the search must run on that same string. For "2 3
  // + 1" the word "2" ends at 1, start is 2 and the field gets "3 + 1", inner blanks included.
  const std::size_t start = text.find_first_not_of(' ', words[0].at + words[0].text.size());
  // A number with nothing after it empties the field. Longer text is cut to kAxisFieldTextLength -
  // 1 characters.
  tools_.axes[limit].Type(start == std::string::npos ? std::string() : text.substr(start, kAxisFieldTextLength - 1));
  EnterAxes();
  return true;
}

bool CalcSession::StepLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::vector<Word> words = SplitWords(Windows1252FromUtf8(arguments), 0);
  int limit = -1;
  if (words.size() != 2 || !ReadLimit(words[0], limit) || (words[1].text != "up" && words[1].text != "down")) {
    return Wrong(line, problem);
  }
  if (!AxesWindowReady()) return true;
  // The direction is a sign: "up" steps by 1 and "down" by -1. Nothing is typed; the step works on
  // the fields as they stand.
  StepAxisLimit(state_.tools.axes, state_.session, ui_, toolFields_.axes, limit, words[1].text == "up" ? 1 : -1);
  return true;
}

bool CalcSession::AutoLine(const Line& line, const std::string& arguments, std::string& problem) {
  // Splitting lets stray blanks or tabs pass as no arguments.
  if (!SplitWords(arguments, 0).empty()) return Wrong(line, problem);
  if (!AxesWindowReady()) return true;
  AutoScale(state_.tools.axes, state_.session, ui_, toolFields_.axes);
  return true;
}

// --- the mouse and keys on the graph: no window opens, an open Axes window follows ---

const AxisLimitFields* CalcSession::OpenAxisFields() const {
  // The pointer leads into this session and is null while the Axes window is closed. The graph
  // lines pass it on as it is, so they work with or without the window.
  return OpenWindow() == kAxesWindow ? &toolFields_.axes : nullptr;
}

bool CalcSession::ZoomLine(const Line& line, const std::string& arguments, std::string& problem) {
  double v[3] = {0, 0, 0};
  // All three numbers must be read before anything changes; a line with a missing or extra number
  // leaves the axes alone.
  if (!ReadNumbers(arguments, v, 3)) return Wrong(line, problem);
  shown_ = Shown::Axes;
  ZoomAxes(state_.session, ui_, OpenAxisFields(), v[0], v[1], v[2]);
  return true;
}

bool CalcSession::PanLine(const Line& line, const std::string& arguments, std::string& problem) {
  double v[2] = {0, 0};
  if (!ReadNumbers(arguments, v, 2)) return Wrong(line, problem);
  shown_ = Shown::Axes;
  PanAxes(state_.session, ui_, OpenAxisFields(), v[0], v[1]);
  return true;
}

bool CalcSession::HomeLine(const Line& line, const std::string& arguments, std::string& problem) {
  // A count of 0 accepts only a line without words.
  if (!ReadNumbers(arguments, nullptr, 0)) return Wrong(line, problem);
  shown_ = Shown::Axes;
  HomeAxes(state_.session, ui_, OpenAxisFields());
  return true;
}

bool CalcSession::GridLine(const Line& line, const std::string& arguments, std::string& problem) {
  bool on = false;
  if (!ReadOnOff(SplitWords(arguments, 0), on)) return Wrong(line, problem);
  shown_ = Shown::Axes;
  ShowGrid(state_.session, ui_, on);
  return true;
}

bool CalcSession::RelationsLine(const Line& line, const std::string& arguments, std::string& problem) {
  bool on = false;
  if (!ReadOnOff(SplitWords(arguments, 0), on)) return Wrong(line, problem);
  // shown_ stays at Fields, which Enter sets before each line, so the answer shows the main
  // window's fields.
  SwitchRelations(state_.session, on);
  return true;
}

// --- Colors / Freeze ---------------------------------------------------------------

bool CalcSession::ColorsWindowReady() {
  // Like AxesWindowReady: the report is chosen first, and false tells the caller to skip its
  // action but still accept the line.
  shown_ = Shown::Colors;
  return EnsureOpen(kColorsWindow);
}

bool CalcSession::ColorLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::vector<Word> words = SplitWords(arguments, 0);
  int color = 0;
  // The colour is checked before the window is opened, so a wrong number leaves the open window as
  // it was.
  if (words.size() != 1 || !ReadInteger(words[0].text, color) || color < 0 || color >= kCurveColorCount) {
    return Wrong(line, problem);
  }
  if (ColorsWindowReady()) PickCurveColor(state_.session, ui_, color);
  return true;
}

bool CalcSession::FreezeLine(const Line& line, const std::string& arguments, std::string& problem) {
  bool on = false;
  if (!ReadOnOff(SplitWords(arguments, 0), on)) return Wrong(line, problem);
  if (ColorsWindowReady()) FreezeCurve(state_.session, on);
  return true;
}

bool CalcSession::DerivativeLine(const Line& line, const std::string& arguments, std::string& problem) {
  bool on = false;
  if (!ReadOnOff(SplitWords(arguments, 0), on)) return Wrong(line, problem);
  if (ColorsWindowReady()) DrawDerivative(state_.session, ui_, on);
  return true;
}

bool CalcSession::ExtremaLine(const Line& line, const std::string& arguments, std::string& problem) {
  if (!SplitWords(arguments, 0).empty()) return Wrong(line, problem);
  // Opens no window. Enter clears extrema_ at the start of each line, so a list held there belongs
  // to the current line.
  extrema_ = ShowTurningPoints(state_, ui_);
  return true;
}

bool CalcSession::AreaLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::vector<Word> words = SplitWords(Windows1252FromUtf8(arguments), 0);
  if (words.size() != kAreaControls) return Wrong(line, problem);
  shown_ = Shown::Area;
  if (!EnsureOpen(kAreaWindow)) return true;
  // The fields are filled from the program state first and then typed over with the words of the
  // line.
  WriteAreaFields(state_, toolFields_.area);
  for (int c = 0; c < kAreaControls; ++c) tools_.area[c].Type(words[c].text);
  // Emptied before the fields are entered, so that an input error does not leave the result of an
  // earlier >area behind.
  areaReport_.clear();
  if (!EnterAreaFields(state_, ui_, toolFields_.area)) return true;
  for (const char c : AreaWindowText(state_)) {
    // Window text ending its lines in "\r\n" comes out with "\n" alone: "a\r\nb" becomes "a\nb",
    // and the last newline is added after the loop.
    if (c != '\r') areaReport_ += c;  // a line of the window is a line of the answer
  }
  areaReport_ += "\n";
  return true;
}

bool CalcSession::DeleteLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::vector<Word> words = SplitWords(arguments, 0);
  // No word means the single delete and exactly "all" means every curve; anything else, "all" with
  // a second word included, is refused so that a typing slip deletes nothing.
  const bool all = words.size() == 1 && words[0].text == "all";
  if (!words.empty() && !all) return Wrong(line, problem);
  if (!ColorsWindowReady()) return true;
  if (all) {
    DeleteAllCurves(state_.session, ui_);
  } else {
    DeleteCurve(state_.session, ui_);
  }
  return true;
}

// --- Define button -----------------------------------------------------------------

bool CalcSession::PressLine(const Line& line, const std::string& arguments, std::string& problem) {
  int n = 0;
  const std::vector<Word> words = SplitWords(Windows1252FromUtf8(arguments), 0);
  // Users count buttons from 1, the slots count from 0: button 1 is slot 0, hence n - 1 in the
  // call below.
  if (words.size() != 1 || !ReadInteger(words[0].text, n) || n < 1 || n > kButtonSlotCount) {
    return Wrong(line, problem);
  }
  // Null unless the Define button window is open, as only then is there a number field for the
  // press to go to.
  InputField* number = IsToolWindowOpen(state_, kButtonsWindow) ? &tools_.buttonNumber : nullptr;
  if (PressFormulaButton(state_.session, ui_, state_.buttons, n - 1, number) == ButtonPress::Numbered) {
    // After a Numbered press the number field has to be followed by the name field, and the answer
    // shows the buttons. Other outcomes keep the report of the main window's fields.
    ButtonNumberChanged(state_.buttons, tools_.buttonNumber, tools_.buttonName);
    shown_ = Shown::Buttons;
  }
  return true;
}

bool CalcSession::ButtonsWindowReady(const std::string& number) {
  shown_ = Shown::Buttons;
  if (!EnsureOpen(kButtonsWindow)) return false;
  // The number is typed before ButtonNumberChanged, which works from that field. It also gets the
  // name field, so a caller that types a name has to do so after this method.
  tools_.buttonNumber.Type(number);
  ButtonNumberChanged(state_.buttons, tools_.buttonNumber, tools_.buttonName);
  return true;
}

// The number, then the name and the two formulas after tabs.
bool CalcSession::ButtonLine(const Line& line, const std::string& arguments, std::string& problem) {
  std::string number, rest;
  if (!SplitButtonNumber(Windows1252FromUtf8(arguments), number, rest)) return Wrong(line, problem);
  if (!ButtonsWindowReady(number)) return true;
  // For "Sine\tsin(x)\t2" tab1 is 4 and tab2 is 11, which gives the name "Sine" and the formulas
  // "sin(x)" and "2". Without a tab the whole rest is the name and both equation fields are
  // emptied.
  const std::size_t tab1 = rest.find('\t');
  const std::size_t tab2 = tab1 == std::string::npos ? std::string::npos : rest.find('\t', tab1 + 1);
  // min turns a missing tab (npos) into the length of rest; the second substr then cuts the name
  // to what its field holds.
  tools_.buttonName.Type(rest.substr(0, std::min(tab1, rest.size())).substr(0, kButtonFieldTextLength - 1));
  // Without a second tab, tab2 is npos and the count is huge; substr stops at the end of the text,
  // so the formula takes all that is left.
  ui_.Plain(kEquationField1).Type(tab1 == std::string::npos ? std::string() : rest.substr(tab1 + 1, tab2 - tab1 - 1));
  ui_.Plain(kEquationField2).Type(tab2 == std::string::npos ? std::string() : rest.substr(tab2 + 1));
  PressMakeButton(state_, ui_, toolFields_);
  return true;
}

bool CalcSession::UnbuttonLine(const Line& line, const std::string& arguments, std::string& problem) {
  std::string number, rest;
  // Only blanks may follow the number, so a >button line sent here by mistake, with a name in it,
  // is refused.
  if (!SplitButtonNumber(Windows1252FromUtf8(arguments), number, rest) ||
      rest.find_first_not_of(' ') != std::string::npos) {
    return Wrong(line, problem);
  }
  if (ButtonsWindowReady(number)) PressDeleteButton(state_, ui_, toolFields_);
  return true;
}

// --- Decimals ----------------------------------------------------------------------

bool CalcSession::DecimalsLine(const Line& line, const std::string& arguments, std::string& problem) {
  return DecimalsWindowLine(line, arguments, problem, false);
}

bool CalcSession::DecimalsCancelLine(const Line& line, const std::string& arguments, std::string& problem) {
  return DecimalsWindowLine(line, arguments, problem, true);
}

// The digits typed and the radio buttons checked, then OK or Cancel.
bool CalcSession::DecimalsWindowLine(const Line& line, const std::string& arguments, std::string& problem,
                                     bool cancel) {
  const std::vector<Word> words = SplitWords(Windows1252FromUtf8(arguments), 0);
  FormatChoice choice;
  // The flags come in a fixed order: "4 1 0 0" types the digits "4", sets point and clears
  // floatingPoint and powerOfTen. The digits are not checked here but go into the field as they
  // are.
  if (words.size() != 4 || !ReadFlag(words[1].text, choice.point) || !ReadFlag(words[2].text, choice.floatingPoint) ||
      !ReadFlag(words[3].text, choice.powerOfTen)) {
    return Wrong(line, problem);
  }
  shown_ = Shown::Decimals;
  if (!EnsureOpen(kDecimalsWindow)) return true;
  tools_.digits.Type(words[0].text);
  // The typed digits are read into the number format before the choice is applied.
  ReadDigits(tools_.digits.Text(), state_.session.settings.numberFormat);
  ChooseDecimals(state_, choice, tools_.digits);
  // Both lines make the same changes first and part only here, so >decimals-style entry and its
  // cancel exercise the window's own two ways out.
  if (cancel) {
    CancelToolWindow(state_, ui_, kDecimalsWindow);
  } else {
    CloseToolWindow(state_, ui_, kDecimalsWindow, toolFields_);
  }
  return true;
}

// --- opening and closing -------------------------------------------------------------

bool CalcSession::EnsureOpen(int window) {
  const int open = OpenWindow();
  // A window that is already open is not opened again, so what its fields hold is kept.
  if (open == window) return true;
  // Another open window has to close first. If it refuses, it stays open, the new one is not
  // opened and the caller must not touch the new window's fields.
  if (open != kMainWindow && !CloseOpenWindow()) return false;
  return OpenToolWithFields(state_, ui_, window, toolFields_) != ToolOpening::Blocked;
}

bool CalcSession::CloseOpenWindow() {
  const int open = OpenWindow();
  // With no tool window open there is nothing to close and that counts as success; the short
  // circuit keeps kMainWindow from reaching CloseToolWindow.
  return open == kMainWindow || CloseToolWindow(state_, ui_, open, toolFields_);
}

}  // namespace plotvane
