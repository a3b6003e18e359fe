// Help topics and the About text, assembled from the catalog of texts.
//
// A help topic is a small number t; its text is the texts 512 + t to
// 515 + t joined without separator, stopping before the first one that is
// missing or empty. Topics lie four numbers apart because one text holds at
// most 255 characters.
#pragma once

#include <string>
#include <string_view>

namespace plotvane {

// The topics of the Help menu and of the Help buttons of the windows.
enum HelpTopic : int {
  // Help menu
  kHelpHowToMakeACurve = 0,
  kHelpSeveralCurves = 4,
  kHelpHowToFindXAndY = 8,
  kHelpHowToSolveEquations = 12,
  kHelpArithmeticSigns = 16,
  kHelpMathematicalFunctions = 20,
  kHelpPocketCalculator = 24,
  kHelpUsingTheMouse = 28,
  kHelpUsingTheKeyboard = 32,
  // Windows and dialogs
  kHelpDecimals = 64,
  kHelpDefineButton = 68,
  kHelpLogFile = 72,
  kHelpReadSetup = 76,
  kHelpSaveSetup = 80,
  kHelpAxes = 84,
  kHelpColorsFreeze = 88,
  kHelpPrint = 92,
  kHelpPrinting = 96,
  kHelpPrintSize = 100,
  kHelpSelectPrinter = 104,
  kHelpExportImageToClipboard = 108,
  kHelpExportImageToWmfFile = 112,
  kHelpExportImageToBmpFile = 116,
  kHelpExportResultToClipboard = 120,
  kHelpOverwrite = 124,
  kHelpExportImageToPngFile = 128,
  kHelpExportImageToSvgFile = 132,
  kHelpExportImageToPdfFile = 136,
  kHelpSliders = 152,
  kHelpTable = 156,
};

// String numbers and limits of the help texts.
constexpr int kHelpTextBase = 512;        // text of topic t starts at 512 + t
constexpr int kHelpTextsPerTopic = 4;
constexpr int kHelpTextMaxChars = 255;    // characters of one text as the box loads it
constexpr int kHelpBufferChars = 1024;    // the joined text, terminator included
constexpr int kAboutFirstText = 552;
constexpr int kAboutSecondText = 553;
constexpr double kProgramVersion = 1.16;

// Looks up a text by number: its UTF-8, or nullptr when there is none.
using StringLookup = const char* (*)(int id);

// Joins up to `count` texts from `first_id` as the help box does: each cut
// to kHelpTextMaxChars characters, the whole held below kHelpBufferChars,
// stopping before the first text that is missing or empty.
std::string JoinTexts(int first_id, int count, StringLookup lookup);

// The UTF-8 text of help topic `topic` from the catalog of texts; empty
// when its first text is missing.
std::string HelpTopicText(int topic);

// Topic `topic` as the page shows it: where the page's keys differ from
// the desktop's (no Ctrl+X, no Alt+Backspace, no File / Exit), the
// catalog's page variant of a text stands in for the desktop's.
std::string PageHelpTopicText(int topic);

// `format` with its "%4.2f" conversion replaced by `version` (fixed, two
// decimals, at least four characters wide) and "%%" by "%". Independent of
// the process locale; any other '%' is kept as it stands.
std::string FormatVersionText(std::string_view format, double version);

// The About box text in UTF-8: texts 552 and 553 joined, with the program
// version.
std::string AboutText();

}  // namespace plotvane
