// TGraphApp: the application object; it owns the program-wide state and
// makes the main window.
#pragma once

#include "app/window/graph_window.h"
#include "platform/application.h"

namespace plotvane {

class TGraphApp final : public TApplication {
 public:
  TGraphApp(int& argc, char** argv);

  ProgramState& State() { return state_; }
  TGraphWindow* GraphWindow() { return static_cast<TGraphWindow*>(MainWindow()); }

 protected:
  TWindow* InitMainWindow() override { return new TGraphWindow(*this, state_); }

 private:
  ProgramState state_;
};

// The desktop program: runs the main window until it closes.
int RunDesktop(int& argc, char** argv);

}  // namespace plotvane
