// The command numbers of the menu (600) and the accelerator table (500),
// and the ids of the main window's controls.
#pragma once

namespace plotvane {

enum Command : int {
  kCmdGoToX = 530,
  kCmdGoToY = 531,
  kCmdDebugBox = 535,
  kCmdEnter = 540,
  kCmdNextInRing = 541,
  kCmdPreviousInRing = 542,
  kCmdPreviousField = 543,
  kCmdNextField = 544,
  kCmdClearField = 545,
  kCmdHomeAxes = 546,  // Ctrl+0: back to the default axes
  kCmdTraceLeft = 551,  // Alt+Left, Alt+Right: the mark along its curve
  kCmdTraceRight = 552,
  kCmdTraceLeftTen = 553,  // with Shift: ten columns
  kCmdTraceRightTen = 554,
  kCmdTracePreviousCurve = 555,  // Alt+Page Up, Alt+Page Down
  kCmdTraceNextCurve = 556,
  kCmdConsumePageUp = 549,
  kCmdConsumePageDown = 550,
  kCmdInsertPower = 561,
  kCmdInsertMiddleDot = 562,
  kCmdInsertTimes = 563,
  kCmdInsertDivide = 564,
  kCmdConsumeAlt0 = 570,
  kCmdFirstFormulaButton = 571,  // 571 .. 578: formula buttons 1 .. 8
  kCmdLastFormulaButton = 578,
  kCmdConsume9 = 579,
  kCmdConsume10 = 580,
  kCmdExit = 610,
  kCmdDecimals = 611,
  kCmdButtons = 612,
  kCmdLogFile = 613,
  kCmdReadSetup = 614,
  kCmdSaveSetup = 615,
  kCmdAxes = 621,
  kCmdSliders = 625,
  kCmdTable = 626,
  kCmdColorsFreeze = 630,
  kCmdPrint = 641,
  kCmdExport = 642,
};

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
