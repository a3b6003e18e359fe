/*
 * Answers help, version and faulty command lines with an exit code before any application object
 * exists; otherwise it creates the application and its main window, opens the file named on the
 * command line, and runs the event loop.
 */
#include "app/window/graph_app.h"

#include <iostream>

#include "app/logic/command_line.h"
#include "app/logic/lesson_file.h"
#include "platform/command_line.h"
#include "platform/resource_text.h"
#include "resources/string_table.h"

namespace plotvane {

TGraphApp::TGraphApp(int& argc, char** argv) : TApplication(argc, argv, ResourceText(kStrAppName)) {
  SetDesktopId("io.github.plotvane.Plotvane");
  // The main window receives a reference to this state, so it is set up before CreateMainWindow.
  StartProgram(state_);
}

int RunDesktop(int& argc, char** argv) {
  // Help, the version and a wrong command line need no display.
  const WindowArguments arguments = ReadWindowArguments(argc, argv);
  switch (arguments.request) {
    case WindowArguments::Request::Help:
      return WriteAnswer(std::cout, std::cerr, UsageText());
    case WindowArguments::Request::Version:
      return WriteAnswer(std::cout, std::cerr, VersionText());
    case WindowArguments::Request::Wrong:
      return WrongUsage(std::cerr, arguments.problem);
    case WindowArguments::Request::Run:
      break;
  }
  TGraphApp application(argc, argv);
  if (!application.CreateMainWindow()) return kExitFailed;
  // GraphWindow is the main window, so opening waits until that exists. Without a file neither
  // branch runs.
  if (!arguments.file.empty() && NamesLesson(arguments.file)) {
    application.GraphWindow()->OpenLesson(arguments.file);
  } else if (!arguments.file.empty()) {
    application.GraphWindow()->OpenSetup(arguments.file);
  }
  return application.Run();
}

}  // namespace plotvane
