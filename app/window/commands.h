// The command numbers of the menu (600) and the accelerator table (500),
// and the ids of the main window's controls.
#pragma once

#include "app/logic/command_table.h"

namespace plotvane {

enum ControlId : int {
  kIdOkButton = 201,  // of the error window
  kIdHelpButton = 202,
  kIdFirstFormulaButton = 201,  // formula buttons 201 .. 208 on the main window
  kIdEnterButton = 217,
  kIdEquationField1 = 301,
  kIdEquationField2 = 302,
  kIdXField = 303,
  kIdYField = 304,
};

}  // namespace plotvane
