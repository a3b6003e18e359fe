#include "app/calc/calc_session.h"

#include <istream>
#include <ostream>

#include "app/calc/json_writer.h"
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

}  // namespace

CalcSession::CalcSession(CalcOutput output) : output_(output) {}

std::string CalcSession::Enter(const std::string& line) {
  std::string text = line;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  const std::size_t tab = text.find('\t');
  const std::string first = tab == std::string::npos ? text : text.substr(0, tab);
  const std::string second = tab == std::string::npos ? std::string() : text.substr(tab + 1);
  ui_.Plain(kEquationField1).Type(Windows1252FromUtf8(first));
  ui_.Plain(kEquationField2).Type(Windows1252FromUtf8(second));
  ui_.CloseErrorWindow();
  ProcessEnter(session_, ui_);
  return output_ == CalcOutput::Json ? JsonReport() : PlainReport();
}

std::string CalcSession::PlainReport() const {
  auto& ui = const_cast<PlainUserInterface&>(ui_);
  const ErrorState& error = session_.language.error;
  std::string out;
  if (ui.errorWindowOpen) {
    out += Utf8FromWindows1252(ErrorMessage(ui.shownCode, ui.shownText.c_str())) + "\n";
    if (error.Pending()) {
      const InputField& field = ui.Field(error.field);
      const std::string where = error.field == kEquationField2 ? "  (second equation) " : "  ";
      out += where + Utf8(field) + "\n";
      out += std::string(where.size(), ' ') + MarkerLine(error.span.start, error.span.end) + "\n";
    }
    return out;
  }
  for (const int f : {kXField, kYField}) {
    const std::string shown = Utf8(ui.Field(f));
    if (!shown.empty()) out += shown + "\n";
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
