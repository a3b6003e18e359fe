// The whole program state as the faces start it, with plain fields for the
// main window and for the tool windows, driven like the windows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/logic/program_state.h"
#include "app/logic/tool_windows.h"
#include "language/plain_user_interface.h"

namespace plotvane::testing {

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() { StartProgram(state); }

  void Enter(const std::string& field1, const std::string& field2 = "") {
    ui.Plain(kEquationField1).Type(field1);
    ui.Plain(kEquationField2).Type(field2);
    ui.CloseErrorWindow();
    ProcessEnter(session(), ui);
  }
  // Opens a tool window as its menu command does.
  void Open(int window) { ASSERT_EQ(OpenToolWindow(state, ui, window), ToolOpening::Opened); }

  Session& session() { return state.session; }
  Axes& axes() { return state.session.settings.axes; }
  const CurveTable& Curves() const { return state.session.equations.curves; }
  int Error() const { return ui.errorWindowOpen ? ui.shownCode : 0; }

  ProgramState state;
  PlainUserInterface ui;
};

}  // namespace plotvane::testing
