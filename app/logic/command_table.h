// The main window's commands as every face offers them: the menu, the keys
// and the Help topics. The desktop window builds its menu bar and its
// accelerator table from these tables, and the page its menu and its key
// handling (through a module generated from them at build time), so the
// two never tell a different story.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plotvane {

// The command numbers of the keys (500) and of the menu (600).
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
  kCmdTraceLeftTen = 553,  // Alt+Home, Alt+End (or with Shift): ten columns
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
  kCmdDownloadLog = 616,  // the page's: the log file or the session's lines as a download
  kCmdReadLesson = 617,
  kCmdSaveLesson = 618,
  kCmdShareLink = 619,  // the page's: the lesson in an address
  kCmdAxes = 621,
  kCmdSliders = 625,
  kCmdTable = 626,
  kCmdTurningPoints = 627,
  kCmdRelations = 628,  // the Relations switch, a check item
  kCmdArea = 629,
  kCmdColorsFreeze = 630,
  kCmdPrint = 641,
  kCmdExport = 642,
  kCmdExportPng = 643,  // the page's three Export commands
  kCmdExportSvg = 644,
  kCmdCopyResult = 645,
  kCmdHelpHowToMakeACurve = 651,
  kCmdHelpSeveralCurves = 652,
  kCmdHelpHowToFindXAndY = 653,
  kCmdHelpArithmeticSigns = 654,
  kCmdHelpMathematicalFunctions = 655,
  kCmdHelpPocketCalculator = 656,
  kCmdHelpUsingTheMouse = 657,
  kCmdHelpUsingTheKeyboard = 658,
  kCmdHelpAbout = 659,
  kCmdHelpHowToSolveEquations = 661,
  kCmdLanguageSystem = 670,  // the Help menu's Language: follow the system
  kCmdFirstLanguage = 671,   // 671 ..: the languages of ChoosableLanguages()
};

// The faces that offer a menu item or a key.
enum FaceBits : unsigned {
  kOnDesktop = 1,
  kOnPage = 2,
  kOnBoth = kOnDesktop | kOnPage,
};

// One entry of the menu: an item that sends `command`, a popup when it has
// items, or a separator (no text, no command, no items). `text` is its
// number in the catalog, where "&" marks the letter of Alt+letter.
struct MenuEntry {
  int text = 0;
  int command = 0;
  int helpTopic = -1;          // the topic a Help-menu item shows
  unsigned faces = kOnBoth;
  bool atRightEnd = false;     // on the menu bar: at its right end (Help)
  std::vector<MenuEntry> items;
  bool check = false;  // a check item: the face shows whether its choice is on
};

// The menu bar with its popups, every face's items included.
const std::vector<MenuEntry>& MainMenuTable();

// Every item of the menu that `face` shows and that sends a command, popups'
// items included, in the menu's order.
std::vector<const MenuEntry*> MenuCommands(unsigned face);

// Keys that no character names, independent of the character they type.
// A letter or digit key of the main keyboard is its upper-case ASCII code.
enum KeyName : int {
  kKeyNameEnter = 0x100,
  kKeyNameTab,
  kKeyNameEscape,
  kKeyNameUp,
  kKeyNameDown,
  kKeyNameLeft,
  kKeyNameRight,
  kKeyNamePageUp,
  kKeyNamePageDown,
  kKeyNameKeypadDecimal,
  kKeyNameHome,
  kKeyNameEnd,
  kKeyNameF1,  // kKeyNameF1 + n - 1 for Fn, up to F10
};

enum KeyModifierBits : unsigned {
  kKeyShift = 1,
  kKeyCtrl = 2,
  kKeyAlt = 4,
};

// One key of the main window. A character binding matches the character
// typed (case included) and the Alt key; a key binding the key and exactly
// the modifiers. Key bindings are looked at first (the key goes down before
// it types its character); within each kind the first match counts.
struct KeyBinding {
  bool isCharacter = false;
  int key = 0;  // the Windows-1252 character, or a KeyName or letter or digit key
  unsigned modifiers = 0;
  int command = 0;
  unsigned faces = kOnBoth;
};

const std::vector<KeyBinding>& MainKeyTable();

// The sign that an insert command (kCmdInsertPower .. kCmdInsertDivide)
// types into the focused field, in the formula language's Windows-1252;
// nullptr for any other command.
const char* InsertedSign(int command);

// The name of `command` as the page and the tests call it ("enter",
// "formula-button-3"), or nullptr for a number that is no command.
const char* CommandName(int command);

// The topic that the Help button of tool window `window` (kAxesWindow ..
// kTableWindow) shows, or -1 for any other number.
int ToolWindowHelpTopic(int window);

// The language a Language command chooses ("" for the system's, "en",
// "de", ...), or nothing for any other command.
std::optional<std::string> LanguageForCommand(int command);

// The topic that a Help-menu command shows, or nothing for any other
// command (the About command included).
std::optional<int> HelpTopicForCommand(int command);

}  // namespace plotvane
