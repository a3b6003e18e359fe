// Numbers of the windows' own texts in the catalog (resources/texts.txt).
#pragma once

namespace plotvane {

enum WindowText : int {
  // Exit and overwrite questions
  kTextExitTitle = 940,
  kTextExitQuestion = 941,
  kTextYes = 942,
  kTextNo = 943,
  kTextTheFile = 944,
  kTextAlreadyExists = 945,
  kTextOverwrite = 946,
  // Export dialog: its title and the captions of its first four rows
  kTextExportTitle = 947,
  kTextFirstExportRow = 948,
  // The main window
  kTextEquation1Name = 952,
  kTextEquation2Name = 953,
  kTextXValueName = 954,
  kTextYValueName = 955,
  kTextFormulaButtonTip = 956,  // %1: the button's number
  kTextDebugTitle = 957,
  kTextDebugFormat = 958,
  // Printing dialogs
  kTextPrintToPdfTitle = 959,
  kTextPrintTitle = 960,
  kTextPrintQuestion = 961,
  kTextSizeButton = 962,
  kTextSelectPrinter = 963,
  kTextPrintSizeTitle = 964,
  kTextSizeCaption = 965,
  kTextPrinterCaption = 966,
  kTextSetupButton = 967,
  // The Axes window: what a screen reader calls a limit's arrows (%1: the limit)
  kTextLimitArrowsName = 968,
  // The Help menu's Language: what the program says after a choice
  kTextNextStartLanguage = 1302,
};

}  // namespace plotvane
