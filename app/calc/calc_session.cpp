#include "app/calc/calc_session.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>

#include "app/calc/json_writer.h"
#include "equations/pick_point.h"
#include "equations/typed_input.h"
#include "graph/plot.h"
#include "graph/recording_surface.h"
#include "language/math_functions.h"
#include "language/number_format.h"
#include "language/windows1252.h"

namespace plotvane {
namespace {

std::string Utf8(const InputField& field) { return Utf8FromWindows1252(field.Text()); }

// A line of carets under the marked characters of `text` (Windows-1252),
// counting one column per character.
std::string MarkerLine(int start, int end) {
  std::string line(static_cast<std::size_t>(start), ' ');
  line.append(static_cast<std::size_t>(end > start ? end - start : 1), '^');
  return line;
}

// The main window's graph square in its 640 x 480 design space, and the
// cell of its font, as a screen drawing at scale 1 has them.
constexpr int kGraphLeft = 60, kGraphTop = 6, kGraphSize = 320;
constexpr int kGraphAreaRight = 485;
constexpr int kCharWidth = 8, kCharHeight = 16;

// A line that starts with the command word, alone or followed by a blank.
bool IsCommand(const std::string& line, const char* word) {
  const std::size_t n = std::char_traits<char>::length(word);
  return line.compare(0, n, word) == 0 && (line.size() == n || line[n] == ' ');
}

struct Word {
  std::size_t at;
  std::string text;
};

std::vector<Word> SplitWords(const std::string& text, std::size_t from) {
  std::vector<Word> words;
  std::size_t i = from;
  while (true) {
    i = text.find_first_not_of(" \t", i);
    if (i == std::string::npos) return words;
    const std::size_t end = std::min(text.find_first_of(" \t", i), text.size());
    words.push_back({i, text.substr(i, end - i)});
    i = end;
  }
}

bool ReadNumber(const std::string& word, double& v) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, v);
  return ec == std::errc() && ptr == end;
}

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

}  // namespace

CalcSession::CalcSession(CalcOutput output) : output_(output) {}

std::string CalcSession::Enter(const std::string& line) {
  std::string text = line;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  const int boxesBefore = ui_.messageCount;
  axesSet_ = false;
  commandMarker_.clear();
  ui_.CloseErrorWindow();
  std::string problem;
  if (IsCommand(text, ">x") || IsCommand(text, ">y")) {
    EnterValue(text[1] == 'x' ? kXField : kYField, text.size() > 2 ? text.substr(3) : std::string());
  } else if (IsCommand(text, ">click")) {
    if (!Click(text.substr(6), problem)) return Rejected(problem);
  } else if (IsCommand(text, ">axes")) {
    if (!SetAxes(text, 5, problem)) return Rejected(problem);
  } else {
    EnterEquations(text);
  }
  boxShown_ = ui_.messageCount != boxesBefore;
  return output_ == CalcOutput::Json ? JsonReport() : PlainReport();
}

void CalcSession::EnterEquations(const std::string& text) {
  const std::size_t tab = text.find('\t');
  const std::string first = tab == std::string::npos ? text : text.substr(0, tab);
  const std::string second = tab == std::string::npos ? std::string() : text.substr(tab + 1);
  ui_.Plain(kEquationField1).Type(Windows1252FromUtf8(first));
  ui_.Plain(kEquationField2).Type(Windows1252FromUtf8(second));
  ProcessEnter(session_, ui_);
}

// Typing into the x or y field leaves the equation fields as they are, so
// Enter solves from the field instead of analysing again.
void CalcSession::EnterValue(int field, const std::string& text) {
  ui_.Plain(field).Type(Windows1252FromUtf8(text));
  ProcessEnter(session_, ui_);
}

// The mapping of a screen drawing is what a click is turned back with, so
// the graph is drawn first, as the window has painted it before any click.
bool CalcSession::Click(const std::string& arguments, std::string& problem) {
  const std::vector<Word> words = SplitWords(arguments, 0);
  double x = 0, y = 0;
  if (words.size() != 2 || !ReadNumber(words[0].text, x) || !ReadNumber(words[1].text, y)) {
    problem = "usage: >click X Y  (X and Y: a point of the coordinate system, such as 2 or -0.5)";
    return false;
  }
  RecordingSurface surface;
  surface.charWidth = kCharWidth;
  surface.charHeight = kCharHeight;
  GraphView view;
  view.graphAreaRight = kGraphAreaRight;
  DrawGraph(surface, PlotDevice::Screen, kGraphLeft, kGraphLeft + kGraphSize, kGraphTop + kGraphSize, kGraphTop,
            session_, view);
  const Axes& axes = session_.settings.axes;
  PickPoint(session_, ui_, view.plotFrame, ColumnOf(view.plotFrame, axes, x), RowOf(view.plotFrame, axes, y));
  return true;
}

// Each limit is read like a field of the Axes window: a constant expression
// through the compiler; an empty one keeps its limit; infinite values and
// limits in the wrong order leave the axes as they were; then both axes are
// normalized. A limit that is no constant is an input error without a
// field, and then no limit changes.
bool CalcSession::SetAxes(const std::string& line, std::size_t argumentsAt, std::string& problem) {
  const std::string text = Windows1252FromUtf8(line);
  const std::vector<Word> words = SplitWords(text, argumentsAt);
  if (words.size() != 4) {
    problem = "usage: >axes XFROM XTO YFROM YTO  (four constants, each written without blanks)";
    return false;
  }
  if (Recompute(session_, ui_)) return true;  // the equation must be mended first
  LanguageState& language = session_.language;
  ErrorState& error = language.error;
  error.span.Clear();
  error.field = kNoField;
  Axes& axes = session_.settings.axes;
  const Axes before = axes;
  float* limits[4] = {&axes.xFrom, &axes.xTo, &axes.yFrom, &axes.yTo};
  std::size_t at = 0;
  int length = 0;
  try {
    for (int i = 0; i < 4; ++i) {
      at = words[i].at;
      length = static_cast<int>(words[i].text.size());
      std::vector<char> copy(words[i].text.begin(), words[i].text.end());
      copy.push_back('\0');
      const TypedConstant typed = CompileTypedConstant(language, copy.data(), 0, length);
      if (typed.result == kEmpty) continue;
      if (typed.result != kConstant) {
        error.span.Set(0, length);
        RaiseInputError(kErrAxisNumberExpected);
      }
      const float limit = static_cast<float>(typed.value);
      if (IsSpecial(ClassifyX(limit, axes))) {
        axes = before;
        break;
      }
      *limits[i] = limit;
    }
    if (!(axes.xTo > axes.xFrom && axes.yTo > axes.yFrom)) axes = before;
    NormalizeAxes(axes);
    axesSet_ = true;
  } catch (const InputError& e) {
    axes = before;
    const int start = error.span.HasStart() ? error.span.start : 0;
    const int end = error.span.HasEnd() ? error.span.end : length;
    commandMarker_ = "  " + Utf8FromWindows1252(text) + "\n  " +
                     MarkerLine(static_cast<int>(at) + start, static_cast<int>(at) + std::max(end, start + 1)) + "\n";
    error.code = e.code;
    error.span.Clear();
    ReportInputError(ui_, error, e.code);
  }
  return true;
}

std::string CalcSession::Rejected(const std::string& problem) const {
  return output_ == CalcOutput::Json ? "{\"rejected\": " + JsonString(problem) + "}\n" : problem + "\n";
}

std::string CalcSession::PlainReport() const {
  auto& ui = const_cast<PlainUserInterface&>(ui_);
  const ErrorState& error = session_.language.error;
  std::string out;
  if (ui.errorWindowOpen) {
    out += Utf8FromWindows1252(ErrorMessage(ui.shownCode, ui.shownText.c_str())) + "\n";
    if (error.Pending()) {
      const InputField& field = ui.Field(error.field);
      const std::string where = error.field == kEquationField2 ? "  (second equation) "
                                : error.field == kXField       ? "  (x field) "
                                : error.field == kYField       ? "  (y field) "
                                                               : "  ";
      out += where + Utf8(field) + "\n";
      out += std::string(where.size(), ' ') + MarkerLine(error.span.start, error.span.end) + "\n";
    }
    return out + commandMarker_;
  }
  if (axesSet_) {
    const Axes& a = session_.settings.axes;
    const NumberFormat& format = session_.settings.numberFormat;
    return "axes: x " + FormatNumber(a.xFrom, FormatKind::XAxisLabel, format, a) + " .. " +
           FormatNumber(a.xTo, FormatKind::XAxisLabel, format, a) + ",  y " +
           FormatNumber(a.yFrom, FormatKind::YAxisLabel, format, a) + " .. " +
           FormatNumber(a.yTo, FormatKind::YAxisLabel, format, a) + "\n";
  }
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
  const PointMark& mark = session_.equations.mark;
  if (mark.kind != kMarkNone) {
    const NumberFormat& format = session_.settings.numberFormat;
    const Axes& a = session_.settings.axes;
    out += std::string("marked in ") + MarkColorName(mark.kind) + ":  x = " +
           Utf8FromWindows1252(FormatNumber(mark.x, FormatKind::Result, format, a)) + "   y = " +
           Utf8FromWindows1252(FormatNumber(mark.y, FormatKind::Result, format, a)) + "\n";
  }
  if (out.empty()) {
    const int n = session_.equations.curves.count;
    out = n == 0 ? "(nothing to show)\n"
                 : "(" + std::to_string(n) + (n == 1 ? " curve entry" : " curve entries") + " on the graph)\n";
  }
  return out;
}

std::string CalcSession::JsonReport() const {
  auto& ui = const_cast<PlainUserInterface&>(ui_);
  const ErrorState& error = session_.language.error;
  std::string out = "{\"x\": " + JsonString(Utf8(ui.Field(kXField))) +
                    ", \"y\": " + JsonString(Utf8(ui.Field(kYField))) +
                    ", \"fields\": [" + JsonString(Utf8(ui.Field(kEquationField1))) + ", " +
                    JsonString(Utf8(ui.Field(kEquationField2))) + "]" +
                    ", \"entries\": " + std::to_string(session_.equations.curves.count) + ", \"results\": [";
  const ResultValues& results = session_.equations.resultValues;
  for (int i = 0; i < results.count; ++i) out += (i ? ", " : "") + JsonNumber(results.values[i]);
  out += "]";
  const PointMark& mark = session_.equations.mark;
  if (mark.kind != kMarkNone) {
    out += ", \"mark\": {\"kind\": " + std::to_string(mark.kind) + ", \"x\": " + JsonNumber(mark.x) +
           ", \"y\": " + JsonNumber(mark.y) + "}";
  }
  if (boxShown_) out += ", \"box\": " + JsonString(Utf8FromWindows1252(ui.messageText));
  if (ui.errorWindowOpen) {
    out += ", \"error\": {\"code\": " + std::to_string(ui.shownCode) + ", \"message\": " +
           JsonString(Utf8FromWindows1252(ErrorMessage(ui.shownCode, ui.shownText.c_str()))) +
           ", \"field\": " + std::to_string(error.field);
    if (error.Pending())
      out += ", \"start\": " + std::to_string(error.span.start) + ", \"end\": " + std::to_string(error.span.end);
    out += "}";
  }
  return out + "}\n";
}

int RunCalculator(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err, bool interactive) {
  CalcOutput output = CalcOutput::Plain;
  std::vector<std::string> lines;
  bool options = true;
  for (const std::string& arg : args) {
    if (options && arg == "--") {
      options = false;
    } else if (options && arg == "--json") {
      output = CalcOutput::Json;
    } else if (options && arg.rfind("--", 0) == 0) {
      err << "plotvane: unknown option " << arg << "\n"
          << "usage: plotvane --calc [--json] [LINE...]\n";
      return 2;
    } else {
      lines.push_back(arg);
    }
  }

  CalcSession calc(output);
  if (!lines.empty()) {
    for (const std::string& line : lines) out << calc.Enter(line);
    return 0;
  }
  const bool prompt = interactive && output == CalcOutput::Plain;
  if (prompt) {
    out << "Plotvane calculator. Type an expression or equations, for example  a = 10 - 2 * 3\n"
           "A tab separates the first equation field from the second. Ctrl+D ends.\n";
  }
  std::string line;
  while (true) {
    if (prompt) out << "> " << std::flush;
    if (!std::getline(in, line)) break;
    out << calc.Enter(line) << std::flush;
  }
  if (prompt) out << "\n";
  return 0;
}

}  // namespace plotvane
