// Plotvane: function plotter, calculator and equation solver for school.
#include <unistd.h>

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/calc/calc_session.h"
#ifdef PLOTVANE_HAVE_GUI
#include "app/window/graph_app.h"
#include "platform/printers.h"
#endif

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: plotvane                 the program in its window\n"
         "       plotvane --calc [--json] [LINE...]\n"
         "                                the calculator in the terminal: every line is one\n"
         "                                Enter; a tab separates the two equation fields;\n"
         "                                --json writes one JSON object per line\n"
         "       plotvane --help          this text\n";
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
  if (!args.empty() && args[0] == "--calc") {
    args.erase(args.begin());
#ifdef PLOTVANE_HAVE_GUI
    plotvane::OffscreenPdfPrinting pdf;  // >print; needs no display
    return plotvane::RunCalculator(args, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0, &pdf);
#else
    return plotvane::RunCalculator(args, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0);
#endif
  }
#ifdef PLOTVANE_HAVE_GUI
  // Qt's own options (-platform, -style, ...) are the window's business.
  if (args.empty() || args[0].rfind("--", 0) != 0) return plotvane::RunDesktop(argc, argv);
#endif
  std::cerr << "plotvane: unknown option " << (args.empty() ? std::string("(none)") : args[0]) << "\n";
  PrintUsage(std::cerr);
  return 2;
}
