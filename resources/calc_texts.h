// Numbers of the terminal calculator's texts and of the curve colors'
// names in the catalog (resources/texts.txt).
#pragma once

namespace plotvane {

enum CalcText : int {
  // What a wrong line answers: the usage of its window's lines
  kTextAxesUsage = 1500,
  kTextViewUsage = 1501,
  kTextColorsUsage = 1502,
  kTextButtonsUsage = 1503,
  kTextDecimalsUsage = 1504,
  kTextFileUsage = 1505,
  kTextSliderUsage = 1506,
  kTextTableUsage = 1507,
  kTextExportUsage = 1508,
  kTextXUsage = 1509,
  kTextYUsage = 1510,
  kTextClickUsage = 1511,
  kTextRegretUsage = 1512,
  kTextEscUsage = 1513,
  kTextLookUsage = 1514,
  kTextCloseUsage = 1515,
  kTextTangentUsage = 1516,
  kTextTraceUsage = 1517,
  kTextPrintUsage = 1518,
  kTextLessonFileUsage = 1595,
  kTextUnknownLine = 1519,  // %1 the line, %2 the list of lines
  kTextListAnd = 1520,
  kTextUnknownOption = 1521,
  kTextExportNeedsFile = 1522,
  kTextCannotWriteAnswers = 1523,
  kTextCalculatorWelcome = 1524,
  // Problems of a line's arguments
  kTextNoPainter = 1525,
  kTextNoPdfPrinter = 1526,
  kTextNoSlider = 1527,
  kTextNoRegretWindow = 1528,
  kTextNoEscWindow = 1529,
  kTextColorsHasNoLimits = 1530,
  // What a file line did (%1 the file)
  kTextExported = 1531,
  kTextNotExported = 1532,
  kTextSetupRead = 1533,
  kTextSetupNotRead = 1534,
  kTextSetupSaved = 1535,
  kTextSetupNotSaved = 1536,
  kTextTableExported = 1537,
  kTextLessonRead = 1596,
  kTextLessonNotRead = 1597,
  kTextLessonSaved = 1598,
  kTextLessonNotSaved = 1599,
  kTextPrintedBox = 1538,
  kTextPrintedCaption = 1539,
  // The marked point
  kTextFirstMarkColor = 1540,  // black, blue, red: a curve's point, an axis', a crossing
  kTextMarked = 1543,
  kTextNothingToShow = 1544,
  kTextOneCurveEntry = 1545,
  kTextCurveEntries = 1546,
  kTextInSecondEquation = 1547,
  kTextInXField = 1548,
  kTextInYField = 1549,
  // The tool windows' state after a line
  kTextAxesState = 1550,
  kTextWithGrid = 1551,
  kTextWithClassroomLook = 1552,
  kTextColorState = 1553,
  kTextCurvesState = 1554,
  kTextNone = 1555,
  kTextFrozen = 1556,
  kTextSelected = 1557,
  kTextButtonsState = 1558,
  kTextDefineButtonState = 1559,
  kTextDecimalsState = 1560,
  kTextSignificantDigits = 1561,
  kTextDecimals = 1562,
  kTextPoint = 1563,
  kTextComma = 1564,
  kTextClipboardState = 1565,
  kTextLogState = 1566,
  kTextFirstLogMode = 1567,  // no log-file, save only errors, save all equations
  kTextNoToolWindow = 1570,
  kTextToolWindowOpen = 1571,
  kTextSlidersState = 1572,
  kTextSliderState = 1573,
  kTextTangentOff = 1574,
  kTextTangentState = 1575,
  kTextInSliderControl = 1576,
  kTextInTableControl = 1577,
  // The curve colors, by their number 0 .. 8 in the Colors / Freeze window
  kTextFirstCurveColorName = 1580,
  // A build without the desktop program, started without --calc or --export
  kTextNoWindowBuild = 1589,
  kTextDerivativeUsage = 1590,
  kTextWithDerivative = 1591,
  // The Relations switch's line
  kTextRelationsUsage = 1701,
};

}  // namespace plotvane
