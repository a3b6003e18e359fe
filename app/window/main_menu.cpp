/*
 * Builds the menu bar and the accelerator table as plain values for the caller to install; no
 * command is carried out here. Menu items and keys both name their action by a command number, so
 * a key needs no menu item of its own. The menu is a nested list in which the leaves carry the
 * commands. The key table starts from a fixed list, and a loop then adds the keys of the formula
 * buttons.
 */
#include "app/window/main_menu.h"

#include "app/window/commands.h"
#include "resources/help_topics.h"

namespace plotvane {
namespace {

// The empty list means no submenu, which is what makes the entry a command and not a popup.
TMenuItem Item(const char* text, int command) { return TMenuItem{text, command, {}}; }

// A popup carries command 0, since the commands belong to its children.
TMenuItem Popup(const char* text, std::vector<TMenuItem> items) { return TMenuItem{text, 0, std::move(items)}; }

// Help stands at the right end of the bar, as the program's menus have it.
TMenuItem AtRightEnd(TMenuItem item) {
  // The item came in by value, so the flag is set on this function's own copy, which is then
  // returned.
  item.atRightEnd = true;
  return item;
}

}  // namespace

std::vector<TMenuItem> MainMenu() {
  // Axes and Colors / Freeze are items on the bar itself and give their commands without a list.
  // The letters after & on the bar (F, D, A, C, H) must stay different, or Alt with a letter would
  // be ambiguous.
  return {
      Popup("&File  ", {Item("Read setup", kCmdReadSetup), Item("Save setup", kCmdSaveSetup),
                        TMenuItem::Separator(), Item("Log-file", kCmdLogFile), TMenuItem::Separator(),
                        Item("Print", kCmdPrint), Item("Export", kCmdExport),
                        TMenuItem::Separator(), Item("E&xit", kCmdExit)}),
      Popup("&Define  ", {Item("Decimals", kCmdDecimals), Item("Buttons", kCmdButtons), TMenuItem::Separator(),
                          Item("Sliders", kCmdSliders), Item("Table", kCmdTable)}),
      Item("&Axes  ", kCmdAxes),
      Item("&Colors / Freeze  ", kCmdColorsFreeze),
      AtRightEnd(Popup("&Help  ",
            {Item("How to make a curve", kCmdHelpHowToMakeACurve), Item("Several curves", kCmdHelpSeveralCurves),
             Item("How to find x and y", kCmdHelpHowToFindXAndY), Item("How to solve equations", kCmdHelpHowToSolveEquations),
             Item("Arithmetic signs", kCmdHelpArithmeticSigns), Item("Mathematical functions", kCmdHelpMathematicalFunctions),
             Item("Use as pocket calculator", kCmdHelpPocketCalculator), TMenuItem::Separator(),
             Item("Using the mouse", kCmdHelpUsingTheMouse), Item("Using the keyboard", kCmdHelpUsingTheKeyboard),
             TMenuItem::Separator(), Item("About Plotvane", kCmdHelpAbout)})),
  };
}

TAcceleratorTable MainAccelerators() {
  // Modifiers are part of an entry: Up alone goes to the previous field, while Alt+Up inserts the
  // power sign. Ctrl with a letter is given as its control character, the letter's code less 0x40:
  // X is 0x58, which gives 0x18.
  std::vector<Accelerator> table = {
      KeyAccelerator(kKeyEnter, kModNone, kCmdEnter),
      CharacterAccelerator(0x18, kCmdGoToX),  // Ctrl+X
      CharacterAccelerator(0x19, kCmdGoToY),  // Ctrl+Y
      KeyAccelerator('D', kModCtrl | kModShift, kCmdDebugBox),
      KeyAccelerator('6', kModShift, kCmdInsertPower),
      KeyAccelerator(kKeyUp, kModAlt, kCmdInsertPower),
      CharacterAccelerator('.', kCmdInsertMiddleDot, true),
      KeyAccelerator(kKeyKeypadDecimal, kModAlt, kCmdInsertMiddleDot),
      CharacterAccelerator('*', kCmdInsertMiddleDot, true),
      CharacterAccelerator('x', kCmdInsertTimes, true),
      CharacterAccelerator('/', kCmdInsertDivide, true),
      KeyAccelerator(kKeyTab, kModNone, kCmdNextInRing),
      KeyAccelerator(kKeyTab, kModShift, kCmdPreviousInRing),
      KeyAccelerator(kKeyUp, kModNone, kCmdPreviousField),
      KeyAccelerator(kKeyDown, kModNone, kCmdNextField),
      KeyAccelerator(kKeyEscape, kModNone, kCmdClearField),
      KeyAccelerator(kKeyPageUp, kModNone, kCmdConsumePageUp),
      KeyAccelerator(kKeyPageDown, kModNone, kCmdConsumePageDown),
      CharacterAccelerator('0', kCmdConsumeAlt0, true),
      KeyAccelerator('0', kModCtrl, kCmdHomeAxes),
      KeyAccelerator(kKeyLeft, kModAlt, kCmdTraceLeft),
      KeyAccelerator(kKeyRight, kModAlt, kCmdTraceRight),
      KeyAccelerator(kKeyLeft, kModAlt | kModShift, kCmdTraceLeftTen),
      KeyAccelerator(kKeyRight, kModAlt | kModShift, kCmdTraceRightTen),
      KeyAccelerator(kKeyPageUp, kModAlt, kCmdTracePreviousCurve),
      KeyAccelerator(kKeyPageDown, kModAlt, kCmdTraceNextCurve),
      CharacterAccelerator('9', kCmdConsume9, true),
      KeyAccelerator(FunctionKey(9), kModNone, kCmdConsume9),
      KeyAccelerator(FunctionKey(9), kModAlt, kCmdConsume9),
      KeyAccelerator(FunctionKey(10), kModNone, kCmdConsume10),
      KeyAccelerator(FunctionKey(10), kModAlt, kCmdConsume10),
  };
  for (int k = 1; k <= 8; ++k) {
    // k = 1 gives kCmdFirstFormulaButton itself and k = 8 gives that plus 7, so the eight commands
    // must have consecutive numbers.
    const int command = kCmdFirstFormulaButton + k - 1;
    // The digit's character comes from its distance to '0': k = 3 gives '3'. The loop must stop at
    // 8, because 9 already has entries of its own in the list above.
    table.push_back(CharacterAccelerator(static_cast<unsigned char>('0' + k), command, true));
    table.push_back(KeyAccelerator(FunctionKey(k), kModNone, command));
    // Button 4 can still be reached by its digit and by plain F4, so it gets two entries where the
    // others get three.
    if (k != 4) table.push_back(KeyAccelerator(FunctionKey(k), kModAlt, command));  // Alt+F4 closes
  }
  return TAcceleratorTable(std::move(table));
}

}  // namespace plotvane
