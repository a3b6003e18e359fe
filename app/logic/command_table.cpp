/*
 * Builds the menu tree and the key list, each once on first use, and answers look-ups by command
 * number from them or from the small tables beside them. An entry carries bits for the faces that
 * offer it, so one table serves the desktop and the page. Menu searches walk the tree through
 * ForEachEntry, which also visits popups and separators, so each visitor filters for itself. The
 * numbers of the formula buttons and the languages are computed from a first command, which ties
 * the loops here to the order of the names and of ChoosableLanguages().
 */
#include "app/logic/command_table.h"

#include <algorithm>
#include <utility>

#include "language/input_field.h"
#include "resources/help_topics.h"
#include "resources/languages.h"

namespace plotvane {
namespace {

// The values follow the order of MenuEntry's members, so a new member in the middle would shift
// them. The last one, check, is left out and keeps its default of false. The -1 means that the
// item shows no Help topic.
MenuEntry Item(int text, int command, unsigned faces = kOnBoth) { return MenuEntry{text, command, -1, faces, false, {}}; }

// The topic stored here is what HelpTopicForCommand later finds, so a Help item made with Item
// would yield none.
MenuEntry HelpItem(int text, int command, int topic) { return MenuEntry{text, command, topic, kOnBoth, false, {}}; }

// The command stays 0, which keeps the popup itself out of MenuCommands while its items are still
// visited.
MenuEntry Popup(int text, std::vector<MenuEntry> items) { return MenuEntry{text, 0, -1, kOnBoth, false, std::move(items)}; }

MenuEntry Separator(unsigned faces = kOnBoth) { return MenuEntry{0, 0, -1, faces, false, {}}; }

MenuEntry CheckItem(int text, int command) {
  MenuEntry item = Item(text, command);
  item.check = true;
  return item;
}

// The choice of language: the desktop keeps it for its next start, the
// page in the browser's storage; "As the system" follows the system's (the
// browser's) languages again.
MenuEntry LanguageMenu() {
  // The system's choice has its own number below kCmdFirstLanguage, so it does not take part in
  // the counting of the languages.
  std::vector<MenuEntry> items = {Item(1301, kCmdLanguageSystem), Separator()};
  const auto& languages = ChoosableLanguages();
  // A language's place in the list decides its command: the third one, i = 2, gets 671 + 2 = 673.
  // LanguageForCommand undoes this sum, and kCommandNames lists its language names by the same
  // offsets, so a reordered list has to be followed there.
  for (std::size_t i = 0; i < languages.size(); ++i)
    items.push_back(Item(languages[i].nameText, kCmdFirstLanguage + static_cast<int>(i)));
  return Popup(1300, std::move(items));
}

// The Help menu stands at the right end of the bar.
MenuEntry HelpMenu() {
  MenuEntry help = Popup(914, {
      HelpItem(915, kCmdHelpHowToMakeACurve, kHelpHowToMakeACurve),
      HelpItem(916, kCmdHelpSeveralCurves, kHelpSeveralCurves),
      HelpItem(917, kCmdHelpHowToFindXAndY, kHelpHowToFindXAndY),
      HelpItem(918, kCmdHelpHowToSolveEquations, kHelpHowToSolveEquations),
      HelpItem(919, kCmdHelpArithmeticSigns, kHelpArithmeticSigns),
      HelpItem(920, kCmdHelpMathematicalFunctions, kHelpMathematicalFunctions),
      HelpItem(921, kCmdHelpPocketCalculator, kHelpPocketCalculator),
      Separator(),
      HelpItem(922, kCmdHelpUsingTheMouse, kHelpUsingTheMouse),
      HelpItem(923, kCmdHelpUsingTheKeyboard, kHelpUsingTheKeyboard),
      Separator(),
      Item(924, kCmdHelpAbout),
      Separator(),
      LanguageMenu(),
  });
  // Set afterwards because Popup fills in false for it.
  help.atRightEnd = true;
  return help;
}

// The page has no printer dialog and no clipboard for pictures: its File
// menu downloads and copies instead of printing and exporting.
std::vector<MenuEntry> BuildMainMenu() {
  // Each face drops the items that lack its bit. The last separator of the File menu is the
  // desktop's alone, because Exit below it is too; otherwise the page's menu would end in a
  // separator. The popups themselves are offered on both faces.
  return {
      Popup(900, {Item(901, kCmdReadSetup), Item(902, kCmdSaveSetup), Item(929, kCmdReadLesson),
                  Item(930, kCmdSaveLesson), Item(931, kCmdShareLink, kOnPage), Separator(), Item(903, kCmdLogFile),
                  Item(925, kCmdDownloadLog, kOnPage), Separator(), Item(904, kCmdPrint, kOnDesktop),
                  Item(905, kCmdExport, kOnDesktop), Item(926, kCmdExportPng, kOnPage),
                  Item(927, kCmdExportSvg, kOnPage), Item(928, kCmdCopyResult, kOnPage),
                  Separator(kOnDesktop), Item(906, kCmdExit, kOnDesktop)}),
      Popup(907, {Item(908, kCmdDecimals), Item(909, kCmdButtons), Separator(), Item(910, kCmdSliders),
                  Item(911, kCmdTable), Separator(), Item(1251, kCmdTurningPoints),
                  Item(1257, kCmdArea, kOnDesktop), Separator(), CheckItem(1700, kCmdRelations)}),
      Item(912, kCmdAxes),
      Item(913, kCmdColorsFreeze),
      HelpMenu(),
  };
}

// The modifiers have to match exactly, so a key that works with and without Alt needs two
// bindings.
KeyBinding Key(int key, unsigned modifiers, int command, unsigned faces = kOnBoth) {
  return KeyBinding{false, key, modifiers, command, faces};
}

KeyBinding Character(unsigned char character, int command, bool alt, unsigned faces = kOnBoth) {
  // Shift and Ctrl are not recorded, since the typed character already reflects them: Ctrl+X
  // arrives as 0x18, the code of X (0x58) less 0x40. Alt leaves the character as it is and has to
  // be stated.
  return KeyBinding{true, character, alt ? unsigned{kKeyAlt} : 0u, command, faces};
}

// The browser types ^ with Shift+6 itself and moves the focus with Tab in
// the page's own order; the debug box is the desktop's.
std::vector<KeyBinding> BuildKeyTable() {
  // Bindings of one kind are tried in this order, so an earlier one hides a later one with the
  // same key and modifiers. The function keys are counted from F1: kKeyNameF1 + 8 is F9 and
  // kKeyNameF1 + 9 is F10. The kCmdConsume commands carry the name "nothing" in kCommandNames.
  std::vector<KeyBinding> table = {
      Key(kKeyNameEnter, 0, kCmdEnter),
      Character(0x18, kCmdGoToX, false, kOnDesktop),  // Ctrl+X
      Character(0x19, kCmdGoToY, false, kOnDesktop),  // Ctrl+Y
      Key('D', kKeyCtrl | kKeyShift, kCmdDebugBox, kOnDesktop),
      Key('6', kKeyShift, kCmdInsertPower, kOnDesktop),
      Key(kKeyNameUp, kKeyAlt, kCmdInsertPower),
      Character('.', kCmdInsertMiddleDot, true),
      Key(kKeyNameKeypadDecimal, kKeyAlt, kCmdInsertMiddleDot),
      Character('*', kCmdInsertMiddleDot, true),
      Character('x', kCmdInsertTimes, true),
      Character('/', kCmdInsertDivide, true),
      Key(kKeyNameTab, 0, kCmdNextInRing, kOnDesktop),
      Key(kKeyNameTab, kKeyShift, kCmdPreviousInRing, kOnDesktop),
      Key(kKeyNameUp, 0, kCmdPreviousField),
      Key(kKeyNameDown, 0, kCmdNextField),
      Key(kKeyNameEscape, 0, kCmdClearField),
      Key(kKeyNamePageUp, 0, kCmdConsumePageUp),
      Key(kKeyNamePageDown, 0, kCmdConsumePageDown),
      Character('0', kCmdConsumeAlt0, true),
      Key('0', kKeyCtrl, kCmdHomeAxes),
      Key(kKeyNameLeft, kKeyAlt, kCmdTraceLeft),
      Key(kKeyNameRight, kKeyAlt, kCmdTraceRight),
      // Ten columns: Alt+Home and Alt+End, which no common desktop takes;
      // Alt+Shift with the arrows where the desktop leaves them to us.
      Key(kKeyNameHome, kKeyAlt, kCmdTraceLeftTen),
      Key(kKeyNameEnd, kKeyAlt, kCmdTraceRightTen),
      Key(kKeyNameLeft, kKeyAlt | kKeyShift, kCmdTraceLeftTen),
      Key(kKeyNameRight, kKeyAlt | kKeyShift, kCmdTraceRightTen),
      Key(kKeyNamePageUp, kKeyAlt, kCmdTracePreviousCurve),
      Key(kKeyNamePageDown, kKeyAlt, kCmdTraceNextCurve),
      Character('9', kCmdConsume9, true),
      Key(kKeyNameF1 + 8, 0, kCmdConsume9),
      Key(kKeyNameF1 + 8, kKeyAlt, kCmdConsume9),
      Key(kKeyNameF1 + 9, 0, kCmdConsume10),
      Key(kKeyNameF1 + 9, kKeyAlt, kCmdConsume10),
  };
  // Each formula button gets its digit with Alt, its function key, and that key with Alt. For k =
  // 3 the command is 571 + 3 - 1 = 573, reached by Alt+3, F3 and Alt+F3.
  for (int k = 1; k <= 8; ++k) {
    const int command = kCmdFirstFormulaButton + k - 1;
    table.push_back(Character(static_cast<unsigned char>('0' + k), command, true));
    // kKeyNameF1 is the last name in KeyName, so counting up from it runs into no other key's
    // number.
    table.push_back(Key(kKeyNameF1 + k - 1, 0, command));
    if (k != 4) table.push_back(Key(kKeyNameF1 + k - 1, kKeyAlt, command));  // Alt+F4 closes
  }
  return table;
}

// Names are not unique: the Help topics share "help" and the consumed keys share "nothing", so a
// name cannot be turned back into one command. A new command needs a line here, or CommandName
// returns nullptr for it.
constexpr std::pair<int, const char*> kCommandNames[] = {
    {kCmdGoToX, "go-to-x"},
    {kCmdGoToY, "go-to-y"},
    {kCmdDebugBox, "debug-box"},
    {kCmdEnter, "enter"},
    {kCmdNextInRing, "next-in-ring"},
    {kCmdPreviousInRing, "previous-in-ring"},
    {kCmdPreviousField, "previous-field"},
    {kCmdNextField, "next-field"},
    {kCmdClearField, "clear-field"},
    {kCmdHomeAxes, "home-axes"},
    {kCmdTraceLeft, "trace-left"},
    {kCmdTraceRight, "trace-right"},
    {kCmdTraceLeftTen, "trace-left-ten"},
    {kCmdTraceRightTen, "trace-right-ten"},
    {kCmdTracePreviousCurve, "trace-previous-curve"},
    {kCmdTraceNextCurve, "trace-next-curve"},
    {kCmdConsumePageUp, "nothing"},
    {kCmdConsumePageDown, "nothing"},
    {kCmdInsertPower, "insert-power"},
    {kCmdInsertMiddleDot, "insert-middle-dot"},
    {kCmdInsertTimes, "insert-times"},
    {kCmdInsertDivide, "insert-divide"},
    {kCmdConsumeAlt0, "nothing"},
    {kCmdFirstFormulaButton, "formula-button-1"},
    {kCmdFirstFormulaButton + 1, "formula-button-2"},
    {kCmdFirstFormulaButton + 2, "formula-button-3"},
    {kCmdFirstFormulaButton + 3, "formula-button-4"},
    {kCmdFirstFormulaButton + 4, "formula-button-5"},
    {kCmdFirstFormulaButton + 5, "formula-button-6"},
    {kCmdFirstFormulaButton + 6, "formula-button-7"},
    {kCmdFirstFormulaButton + 7, "formula-button-8"},
    {kCmdConsume9, "nothing"},
    {kCmdConsume10, "nothing"},
    {kCmdExit, "exit"},
    {kCmdDecimals, "decimals"},
    {kCmdButtons, "buttons"},
    {kCmdLogFile, "log-file"},
    {kCmdReadSetup, "read-setup"},
    {kCmdSaveSetup, "save-setup"},
    {kCmdDownloadLog, "download-log"},
    {kCmdReadLesson, "read-lesson"},
    {kCmdSaveLesson, "save-lesson"},
    {kCmdShareLink, "share-link"},
    {kCmdAxes, "axes"},
    {kCmdSliders, "sliders"},
    {kCmdTable, "table"},
    {kCmdTurningPoints, "turning-points"},
    {kCmdRelations, "relations"},
    {kCmdArea, "area"},
    {kCmdColorsFreeze, "colors"},
    {kCmdPrint, "print"},
    {kCmdExport, "export"},
    {kCmdExportPng, "export-png"},
    {kCmdExportSvg, "export-svg"},
    {kCmdCopyResult, "copy-result"},
    {kCmdHelpHowToMakeACurve, "help"},
    {kCmdHelpSeveralCurves, "help"},
    {kCmdHelpHowToFindXAndY, "help"},
    {kCmdHelpArithmeticSigns, "help"},
    {kCmdHelpMathematicalFunctions, "help"},
    {kCmdHelpPocketCalculator, "help"},
    {kCmdHelpUsingTheMouse, "help"},
    {kCmdHelpUsingTheKeyboard, "help"},
    {kCmdHelpAbout, "about"},
    {kCmdHelpHowToSolveEquations, "help"},
    {kCmdLanguageSystem, "language-system"},
    {kCmdFirstLanguage, "language-en"},
    {kCmdFirstLanguage + 1, "language-de"},
    {kCmdFirstLanguage + 2, "language-es"},
    {kCmdFirstLanguage + 3, "language-fr"},
    {kCmdFirstLanguage + 4, "language-it"},
    {kCmdFirstLanguage + 5, "language-nl"},
    {kCmdFirstLanguage + 6, "language-pl"},
    {kCmdFirstLanguage + 7, "language-pt"},
};

// Every entry of `entries` and of their popups, depth first.
template <typename Visit>
void ForEachEntry(const std::vector<MenuEntry>& entries, Visit visit) {
  // Visits a popup before its items, and separators as well. An entry without items ends the
  // recursion.
  for (const MenuEntry& entry : entries) {
    visit(entry);
    // The visitor is copied at each level, so it has to keep its results outside itself; the
    // callers below capture theirs by reference.
    ForEachEntry(entry.items, visit);
  }
}

}  // namespace

const std::vector<MenuEntry>& MainMenuTable() {
  // Built on the first call and constant from then on, so references and pointers into it stay
  // valid while the program runs. MenuCommands relies on this when it hands out pointers to
  // entries.
  static const std::vector<MenuEntry> menu = BuildMainMenu();
  return menu;
}

const std::vector<KeyBinding>& MainKeyTable() {
  static const std::vector<KeyBinding> keys = BuildKeyTable();
  return keys;
}

std::vector<const MenuEntry*> MenuCommands(unsigned face) {
  std::vector<const MenuEntry*> commands;
  ForEachEntry(MainMenuTable(), [&](const MenuEntry& entry) {
    // Command 0 marks popups and separators. An item is judged by its own face bits alone, not by
    // those of the popup that holds it, so hiding a popup from a face means marking its items too.
    if (entry.command != 0 && (entry.faces & face)) commands.push_back(&entry);
  });
  return commands;
}

const char* InsertedSign(int command) {
  switch (command) {
    case kCmdInsertPower: return "^";
    // This and the next two signs are single Windows-1252 bytes, not UTF-8, so a caller that shows
    // them as Unicode has to convert them first.
    case kCmdInsertMiddleDot: return "\xB7";
    case kCmdInsertTimes: return "\xD7";
    case kCmdInsertDivide: return "\xF7";
    default: return nullptr;
  }
}

const char* CommandName(int command) {
  const auto* found = std::find_if(std::begin(kCommandNames), std::end(kCommandNames),
                                   [command](const auto& entry) { return entry.first == command; });
  // A number without a name gives nullptr, which the caller has to check before making a string of
  // it.
  return found == std::end(kCommandNames) ? nullptr : found->second;
}

int ToolWindowHelpTopic(int window) {
  switch (window) {
    case kAxesWindow: return kHelpAxes;
    case kColorsWindow: return kHelpColorsFreeze;
    case kButtonsWindow: return kHelpDefineButton;
    case kDecimalsWindow: return kHelpDecimals;
    case kLogFileWindow: return kHelpLogFile;
    case kSlidersWindow: return kHelpSliders;
    case kTableWindow: return kHelpTable;
    default: return -1;
  }
}

std::optional<std::string> LanguageForCommand(int command) {
  const auto& languages = ChoosableLanguages();
  // An empty string means the system's language and is a valid answer, unlike nullopt. This test
  // has to come first, since 670 would give the index -1 below and be refused.
  if (command == kCmdLanguageSystem) return std::string();
  const int index = command - kCmdFirstLanguage;
  // Both ends are checked because callers may pass any command: 673 gives index 2, while 659 gives
  // -12 and so nothing.
  if (index < 0 || index >= static_cast<int>(languages.size())) return std::nullopt;
  return std::string(languages[index].code);
}

std::optional<int> HelpTopicForCommand(int command) {
  std::optional<int> topic;
  ForEachEntry(MainMenuTable(), [&](const MenuEntry& entry) {
    // The test for a topic of 0 or more leaves out About, which is in the Help menu but made
    // without a topic, and also popups and separators, should 0 be asked for.
    if (entry.command == command && entry.helpTopic >= 0) topic = entry.helpTopic;
  });
  return topic;
}

}  // namespace plotvane
