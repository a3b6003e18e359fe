#include "app/window/graph_app.h"

#include "platform/resource_text.h"
#include "resources/string_table.h"

namespace plotvane {

TGraphApp::TGraphApp(int& argc, char** argv) : TApplication(argc, argv, ResourceText(kStrAppName)) {
  StartProgram(state_);
}

int RunDesktop(int& argc, char** argv) {
  TGraphApp application(argc, argv);
  return application.Run();
}

}  // namespace plotvane
