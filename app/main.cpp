// Plotvane: function plotter, calculator and equation solver for school.
#include <unistd.h>

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/calc/calc_session.h"
#ifdef PLOTVANE_HAVE_GUI
#include "app/window/graph_app.h"
#include "platform/graph_export.h"
#include "platform/printers.h"
#endif

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: plotvane                 the program in its window\n"
         "       plotvane --calc [--json] [LINE...]\n"
         "                                the calculator in the terminal: every line is one\n"
         "                                Enter; a tab separates the two equation fields;\n"
         "                                --json writes one JSON object per line\n"
         "       plotvane --export FILE [LINE...]\n"
         "                                the lines as --calc takes them, then the graph\n"
         "                                into FILE (.bmp, .wmf, .png, .svg or .pdf)\n"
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
  if (!args.empty() && (args[0] == "--calc" || args[0] == "--export")) {
    const bool exporting = args[0] == "--export";
    args.erase(args.begin());
    plotvane::CalcDevices devices;
#ifdef PLOTVANE_HAVE_GUI
    // >print and the pictures of >export; they need no display.
    plotvane::OffscreenPdfPrinting pdf;
    plotvane::QtGraphPictures pictures;
    devices = {&pdf, &pictures};
#endif
    if (exporting) return plotvane::RunExporter(args, std::cout, std::cerr, devices);
    return plotvane::RunCalculator(args, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0, devices);
  }
#ifdef PLOTVANE_HAVE_GUI
  // Qt's own options (-platform, -style, ...) are the window's business.
  if (args.empty() || args[0].rfind("--", 0) != 0) return plotvane::RunDesktop(argc, argv);
#endif
  std::cerr << "plotvane: unknown option " << (args.empty() ? std::string("(none)") : args[0]) << "\n";
  PrintUsage(std::cerr);
  return 2;
}
