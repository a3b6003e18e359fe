#include "app/calc/calc_session.h"

#include <istream>
#include <ostream>

#include "app/calc/calc_print_line.h"
#include "app/calc/calc_text.h"
#include "app/logic/json_writer.h"
#include "app/logic/command_line.h"
#include "app/logic/log_operations.h"
#include "app/logic/setup_operations.h"
#include "app/logic/tool_windows.h"
#include "app/logic/window_layout.h"
#include "equations/pick_point.h"
#include "graph/plot_frame.h"
#include "graph/recording_surface.h"
#include "language/windows1252.h"

namespace plotvane {
namespace {

// The cell of the main window's font as a screen drawing at scale 1 has it.
constexpr int kCharWidth = 8, kCharHeight = 16;

}  // namespace

// The standard configuration is read at the start, silently when there is none.
CalcSession::CalcSession(CalcOutput output, CalcDevices devices) : output_(output), devices_(devices) {
  StartProgram(state_);
  PlaceLog(state_.session);
  std::string path = kStandardSetup;
  ReadSetup(state_, ui_, path, ProgramSetupPlaces());
}

int CalcSession::OpenWindow() const { return FirstOpenToolWindow(state_); }

std::string CalcSession::Enter(const std::string& line) {
  std::string text = line;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  const int boxesBefore = ui_.messageCount;
  shown_ = Shown::Fields;
  extrema_.reset();
  ui_.CloseErrorWindow();
  std::string problem;
  bool accepted = true;
  if (!text.empty() && text[0] == '>') {
    accepted = CommandLine(text, problem);
  } else {
    EnterEquations(text);
  }
  lastLineFailed_ = !accepted || ui_.errorWindowOpen;
  if (!accepted) return Rejected(problem);
  boxShown_ = ui_.messageCount != boxesBefore;
  return output_ == CalcOutput::Json ? JsonReport() : PlainReport();
}

void CalcSession::EnterEquations(const std::string& text) {
  const std::size_t tab = text.find('\t');
  const std::string first = tab == std::string::npos ? text : text.substr(0, tab);
  const std::string second = tab == std::string::npos ? std::string() : text.substr(tab + 1);
  ui_.Plain(kEquationField1).Type(Windows1252FromUtf8(first));
  ui_.Plain(kEquationField2).Type(Windows1252FromUtf8(second));
  ProcessEnter(state_.session, ui_);
}

// Typing into the x or y field leaves the equation fields as they are, so
// Enter solves from the field instead of analysing again.
void CalcSession::EnterValue(int field, const std::string& text) {
  ui_.Plain(field).Type(Windows1252FromUtf8(text));
  ProcessEnter(state_.session, ui_);
}

bool CalcSession::XLine(const Line&, const std::string& arguments, std::string&) {
  EnterValue(kXField, arguments);
  return true;
}

bool CalcSession::YLine(const Line&, const std::string& arguments, std::string&) {
  EnterValue(kYField, arguments);
  return true;
}

bool CalcSession::PrintFileLine(const Line& line, const std::string& arguments, std::string& problem) {
  return PrintLine(state_, ui_, devices_.pdf, arguments, CatalogText(line.usage), problem);
}

// A click is turned back through the frame of the main window's graph at
// scale 1, as the window has painted it before any click.
bool CalcSession::ClickLine(const Line& line, const std::string& arguments, std::string& problem) {
  const std::vector<Word> words = SplitWords(arguments, 0);
  double x = 0, y = 0;
  if (words.size() != 2 || !ReadNumber(words[0].text, x) || !ReadNumber(words[1].text, y)) {
    problem = CatalogText(line.usage);
    return false;
  }
  const PlotFrame frame = ScreenFrame();
  Session& session = state_.session;
  const Axes& axes = session.settings.axes;
  PickPoint(session, ui_, frame, ColumnOf(frame, axes, x), RowOf(frame, axes, y));
  return true;
}

PlotFrame CalcSession::ScreenFrame() {
  // Only measured, never drawn on: the labels' text widths place the frame.
  RecordingSurface surface;
  surface.charWidth = kCharWidth;
  surface.charHeight = kCharHeight;
  // The main window's layout in its design space, at scale 1.
  const MainWindowLayout layout = LayOutMainWindow(kDesignWidth, kDesignHeight);
  return MeasureFrame(surface, PlotDevice::Screen, layout.graphFrame, state_.session.settings,
                      layout.graphAreaRight);
}

std::string CalcSession::Rejected(const std::string& problem) const {
  return output_ == CalcOutput::Json ? "{\"rejected\": " + JsonString(problem) + "}\n" : problem + "\n";
}

int RunCalculator(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err, bool interactive, CalcDevices devices) {
  CalcOutput output = CalcOutput::Plain;
  bool strict = false;
  std::vector<std::string> lines;
  bool options = true;
  // Only words beginning with "--" are options, so that a line such as
  // "-3 + 4" stays a line.
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      options = false;
    } else if (options && arg == "--json") {
      output = CalcOutput::Json;
    } else if (options && arg == "--strict") {
      strict = true;
    } else if (options && (arg == "--help" || arg == "-h")) {
      return WriteAnswer(out, err, UsageText());
    } else if (options && arg.rfind("--", 0) == 0) {
      return WrongUsage(err, WithArguments(CatalogText(kTextUnknownOption), {arg}));
    } else {
      lines.push_back(arg);
    }
  }

  // An answer that cannot be written (a full disk, a closed pipe) ends the
  // run with status 1: a script must not take a lost answer for a good one.
  auto written = [&out, &err] {
    if (out.flush()) return true;
    err << CatalogText(kTextCannotWriteAnswers);
    return false;
  };
  CalcSession calc(output, devices);
  bool anyFailed = false;
  auto enter = [&](const std::string& line) {
    out << calc.Enter(line);
    anyFailed = anyFailed || calc.LastLineFailed();
    return written();
  };
  auto status = [&] { return strict && anyFailed ? kExitFailed : kExitOk; };
  if (!lines.empty()) {
    for (const std::string& line : lines) {
      if (!enter(line)) return kExitFailed;
    }
    return status();
  }
  const bool prompt = interactive && output == CalcOutput::Plain;
  if (prompt) {
    out << CatalogText(kTextCalculatorWelcome);
  }
  std::string line;
  while (true) {
    if (prompt) out << "> " << std::flush;
    if (!std::getline(in, line)) break;
    if (!enter(line)) return kExitFailed;
  }
  if (prompt) out << "\n";
  return written() ? status() : kExitFailed;
}

}  // namespace plotvane
