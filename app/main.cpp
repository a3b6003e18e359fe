// Plotvane: function plotter, calculator and equation solver for school.
// The first word of the command line chooses the face: --calc, --export,
// or else the window, which reads the rest itself.
#include <unistd.h>

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/calc/calc_session.h"
#include "app/logic/command_line.h"
#include "app/logic/kept_choices.h"
#include "resources/languages.h"
#ifdef PLOTVANE_HAVE_GUI
#include "app/window/graph_app.h"
#include "platform/graph_export.h"
#include "platform/printers.h"
#endif

int main(int argc, char** argv) {
  // Like any desktop program, take the user's locale; numbers are read and
  // written without it.
  std::setlocale(LC_ALL, "");
  std::vector<std::string> args(argv + 1, argv + argc);
  // The texts speak the language the environment asks for, as gettext reads
  // it (C and POSIX keep English); the window, its --help included, the one
  // chosen in its Help menu before that.
  const bool terminal = !args.empty() && (args[0] == "--calc" || args[0] == "--export");
  const std::string kept = terminal ? std::string() : plotvane::KeptLanguage(plotvane::UserKeptChoices());
  plotvane::ChooseLanguage(kept.empty() ? plotvane::TranslationFromEnvironment(plotvane::ProcessLanguageEnvironment())
                                        : kept);
  if (terminal) {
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
  return plotvane::RunDesktop(argc, argv);
#else
  // A build without the window answers only for itself.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h"))
    return plotvane::WriteAnswer(std::cout, std::cerr, plotvane::UsageText());
  if (args.size() == 1 && (args[0] == "--version" || args[0] == "-v"))
    return plotvane::WriteAnswer(std::cout, std::cerr, plotvane::VersionText());
  return plotvane::WrongUsage(std::cerr, plotvane::CatalogText(plotvane::kTextNoWindowBuild));
#endif
}
