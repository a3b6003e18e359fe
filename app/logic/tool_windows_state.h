// The small tool windows of the program, each open at most once, and what
// each keeps while it is open.
#pragma once

#include <array>

#include "graph/axes_operations.h"
#include "graph/colors_operations.h"
#include "language/input_field.h"
#include "language/number_format.h"

namespace plotvane {

// Tool windows are named by the WindowOwner numbers an error window uses.
constexpr int kFirstToolWindow = kAxesWindow;
constexpr int kToolWindowCount = kAreaWindow + 1;

struct ToolWindowsState {
  std::array<bool, kToolWindowCount> open{};  // indexed by WindowOwner
  AxesWindowState axes;
  ColorsSnapshot colors;
  NumberFormat decimalsOpened;  // the format Cancel of the Decimals window puts back
  int logChoice = 0;            // the radio button the Log-file window has checked
};

}  // namespace plotvane
