// Plotvane: function plotter, calculator and equation solver for school.
#include <unistd.h>

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/calc/calc_session.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: plotvane --calc [--json] [LINE...]\n"
         "  --calc   the calculator in the terminal: every line is one Enter;\n"
         "           a tab separates the two equation fields\n"
         "  --json   one JSON object per input line\n"
         "  --help   this text\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Like any desktop program, take the user's locale; numbers are read and
  // written without it.
  std::setlocale(LC_ALL, "");
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--help") {
    PrintUsage(std::cout);
    return 0;
  }
  if (!args.empty() && args[0] != "--calc") {
    std::cerr << "plotvane: unknown option " << args[0] << "\n";
    PrintUsage(std::cerr);
    return 2;
  }
  if (!args.empty()) args.erase(args.begin());
  return plotvane::RunCalculator(args, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0);
}
