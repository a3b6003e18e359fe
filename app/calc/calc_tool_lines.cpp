// The lines of the tool windows: each does what the named control does,
// through the same core functions as the windows.
#include <algorithm>

#include "app/calc/calc_session.h"
#include "app/calc/calc_text.h"
#include "app/logic/formula_buttons.h"
#include "app/logic/tool_windows.h"
#include "graph/axes_operations.h"
#include "graph/colors_operations.h"
#include "graph/view_operations.h"
#include "language/decimals_operations.h"
#include "language/windows1252.h"

namespace plotvane {
namespace {

bool ReadFlag(const std::string& word, bool& flag) {
  if (word != "0" && word != "1") return false;
  flag = word == "1";
  return true;
}

}  // namespace

bool CalcSession::RegretLine(const Line& line, const std::string& arguments, std::string& problem) {
  if (!arguments.empty()) {
    problem = line.usage;
    return false;
  }
  if (OpenWindow() == kAxesWindow) return AxesLine(line, arguments, problem);
  if (OpenWindow() == kColorsWindow) return ColorsLine(line, arguments, problem);
  problem = "no Axes or Colors / Freeze window is open: >regret takes back what one of them changed";
  return false;
}

bool CalcSession::EscLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::vector<Word> words = SplitWords(arguments, 0);
  int limit = -1;
  if (words.size() > 1 ||
      (words.size() == 1 && (!ReadInteger(words[0].text, limit) || limit < 0 || limit >= kAxisLimitCount))) {
    problem = line.usage;
    return false;
  }
  const int open = OpenWindow();
  if (open != kAxesWindow && open != kColorsWindow) {
    problem = "no Axes or Colors / Freeze window is open: >esc presses Esc in one of them";
    return false;
  }
  if (limit >= 0 && open != kAxesWindow) {
    problem = "the Colors / Freeze window has no limit fields: >esc without I closes it";
    return false;
  }
  shown_ = Shown::Axes;
  if (EscapeToolWindow(state_, ui_, open, limit >= 0 ? &tools_.axes[limit] : nullptr)) shown_ = Shown::Window;
  return true;
}

bool CalcSession::CloseLine(const Line& line, const std::string& arguments, std::string& problem) {
  shown_ = Shown::Window;
  if (!arguments.empty()) {
    problem = line.usage;
    return false;
  }
  CloseOpenWindow();
  return true;
}

bool CalcSession::AxesLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::string command = line.name;
  const std::string text = Windows1252FromUtf8(arguments);
  const std::vector<Word> words = SplitWords(text, 0);
  int limit = -1;
  int direction = 0;
  if (command == ">axes" && words.size() != kAxisLimitCount) {
    problem = line.usage;
    return false;
  }
  if (command == ">axis" || command == ">step") {
    if (words.empty() || !ReadInteger(words[0].text, limit) || limit < 0 || limit >= kAxisLimitCount ||
        (command == ">step" && (words.size() != 2 || (words[1].text != "up" && words[1].text != "down")))) {
      problem = line.usage;
      return false;
    }
    if (command == ">step") direction = words[1].text == "up" ? 1 : -1;
  }
  if ((command == ">auto" || command == ">regret") && !words.empty()) {
    problem = line.usage;
    return false;
  }
  shown_ = Shown::Axes;
  if (!EnsureOpen(kAxesWindow)) return true;
  Session& session = state_.session;
  AxesWindowState& window = state_.tools.axes;
  const AxisLimitFields& fields = toolFields_.axes;
  if (command == ">axes") {
    for (int i = 0; i < kAxisLimitCount; ++i) tools_.axes[i].Type(words[i].text);
    EnterAxisFields(window, session, ui_, fields);
  } else if (command == ">axis") {
    const std::size_t at = words[0].at + words[0].text.size();
    const std::size_t start = text.find_first_not_of(' ', at);
    tools_.axes[limit].Type(start == std::string::npos ? std::string() : text.substr(start, kAxisFieldTextLength - 1));
    EnterAxisFields(window, session, ui_, fields);
  } else if (command == ">step") {
    StepAxisLimit(window, session, ui_, fields, limit, direction);
  } else if (command == ">auto") {
    AutoScale(window, session, ui_, fields);
  } else {
    RegretAxes(window, session, ui_, fields);
  }
  return true;
}

// The view follows these lines as it follows the mouse: no window is
// opened for them, and an open Axes window's fields follow.
bool CalcSession::ViewLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::string command = line.name;
  const std::vector<Word> words = SplitWords(arguments, 0);
  double v[3] = {0, 0, 0};
  const std::size_t count = command == ">zoom" ? 3 : command == ">pan" ? 2 : command == ">grid" ? 1 : 0;
  bool ok = words.size() == count;
  if (command == ">grid") {
    ok = ok && (words[0].text == "on" || words[0].text == "off");
  } else {
    for (std::size_t i = 0; ok && i < count; ++i) ok = ReadNumber(words[i].text, v[i]);
  }
  if (!ok) {
    problem = line.usage;
    return false;
  }
  shown_ = Shown::Axes;
  Session& session = state_.session;
  const AxisLimitFields* open = OpenWindow() == kAxesWindow ? &toolFields_.axes : nullptr;
  if (command == ">zoom") {
    ZoomAxes(session, ui_, open, v[0], v[1], v[2]);
  } else if (command == ">pan") {
    PanAxes(session, ui_, open, v[0], v[1]);
  } else if (command == ">home") {
    HomeAxes(session, ui_, open);
  } else {
    ShowGrid(session, ui_, words[0].text == "on");
  }
  return true;
}

bool CalcSession::ColorsLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::string command = line.name;
  const std::vector<Word> words = SplitWords(arguments, 0);
  int color = 0;
  bool ok = true;
  if (command == ">color") {
    ok = words.size() == 1 && ReadInteger(words[0].text, color) && color >= 0 && color < kCurveColorCount;
  } else if (command == ">freeze") {
    ok = words.size() == 1 && (words[0].text == "on" || words[0].text == "off");
  } else if (command == ">delete") {
    ok = words.empty() || (words.size() == 1 && words[0].text == "all");
  } else {
    ok = words.empty();
  }
  if (!ok) {
    problem = line.usage;
    return false;
  }
  shown_ = Shown::Colors;
  if (!EnsureOpen(kColorsWindow)) return true;
  Session& session = state_.session;
  if (command == ">color") {
    PickCurveColor(session, ui_, color);
  } else if (command == ">freeze") {
    FreezeCurve(session, words[0].text == "on");
  } else if (command == ">delete") {
    if (words.empty()) {
      DeleteCurve(session, ui_);
    } else {
      DeleteAllCurves(session, ui_);
    }
  } else {
    RegretColors(state_.tools.colors, session, ui_);
  }
  return true;
}

bool CalcSession::ButtonsLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::string command = line.name;
  const std::string text = Windows1252FromUtf8(arguments);
  Session& session = state_.session;
  if (command == ">press") {
    int n = 0;
    const std::vector<Word> words = SplitWords(text, 0);
    if (words.size() != 1 || !ReadInteger(words[0].text, n) || n < 1 || n > kButtonSlotCount) {
      problem = line.usage;
      return false;
    }
    const bool windowOpen = IsToolWindowOpen(state_, kButtonsWindow);
    const ButtonPress press =
        PressFormulaButton(session, ui_, state_.buttons, n - 1, windowOpen ? &tools_.buttonNumber : nullptr);
    if (press == ButtonPress::Numbered) {
      ButtonNumberChanged(state_.buttons, tools_.buttonNumber, tools_.buttonName);
      shown_ = Shown::Buttons;
    }
    return true;
  }
  // The number, then (for Make) the name and the two formulas after tabs.
  const std::size_t numberStart = text.find_first_not_of(' ');
  if (numberStart == std::string::npos) {
    problem = line.usage;
    return false;
  }
  const std::size_t numberEnd = std::min(text.find_first_of(" \t", numberStart), text.size());
  const std::string number = text.substr(numberStart, numberEnd - numberStart);
  std::string rest = numberEnd < text.size() ? text.substr(numberEnd + 1) : std::string();
  if (command == ">unbutton" && rest.find_first_not_of(' ') != std::string::npos) {
    problem = line.usage;
    return false;
  }
  shown_ = Shown::Buttons;
  if (!EnsureOpen(kButtonsWindow)) return true;
  tools_.buttonNumber.Type(number);
  ButtonNumberChanged(state_.buttons, tools_.buttonNumber, tools_.buttonName);
  if (command == ">button") {
    const std::size_t tab1 = rest.find('\t');
    const std::size_t tab2 = tab1 == std::string::npos ? std::string::npos : rest.find('\t', tab1 + 1);
    tools_.buttonName.Type(rest.substr(0, std::min(tab1, rest.size())).substr(0, kButtonFieldTextLength - 1));
    const std::string formula1 = tab1 == std::string::npos ? std::string() : rest.substr(tab1 + 1, tab2 - tab1 - 1);
    const std::string formula2 = tab2 == std::string::npos ? std::string() : rest.substr(tab2 + 1);
    ui_.Plain(kEquationField1).Type(formula1);
    ui_.Plain(kEquationField2).Type(formula2);
    PressMakeButton(state_, ui_, toolFields_);
  } else {
    PressDeleteButton(state_, ui_, toolFields_);
  }
  return true;
}

bool CalcSession::DecimalsLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::string command = line.name;
  const std::vector<Word> words = SplitWords(Windows1252FromUtf8(arguments), 0);
  FormatChoice choice;
  if (words.size() != 4 || !ReadFlag(words[1].text, choice.point) || !ReadFlag(words[2].text, choice.floatingPoint) ||
      !ReadFlag(words[3].text, choice.powerOfTen)) {
    problem = line.usage;
    return false;
  }
  shown_ = Shown::Decimals;
  if (!EnsureOpen(kDecimalsWindow)) return true;
  tools_.digits.Type(words[0].text);
  ReadDigits(tools_.digits.Text(), state_.session.settings.numberFormat);
  ChooseDecimals(state_, choice, tools_.digits);
  if (command == ">decimals-cancel") {
    CancelToolWindow(state_, ui_, kDecimalsWindow);
  } else {
    CloseToolWindow(state_, ui_, kDecimalsWindow, toolFields_);
  }
  return true;
}

bool CalcSession::EnsureOpen(int window) {
  const int open = OpenWindow();
  if (open == window) return true;
  if (open != kMainWindow && !CloseOpenWindow()) return false;
  return OpenToolWithFields(state_, ui_, window, toolFields_) != ToolOpening::Blocked;
}

bool CalcSession::CloseOpenWindow() {
  const int open = OpenWindow();
  return open == kMainWindow || CloseToolWindow(state_, ui_, open, toolFields_);
}

}  // namespace plotvane
