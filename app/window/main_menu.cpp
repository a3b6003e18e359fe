/*
 * Translates the shared menu and key tables into the desktop's menu items and accelerators,
 * leaving out entries not flagged for the desktop. The menu is built recursively, and its ticks
 * come from the caller's predicate while it is being built, so they show the state of that moment.
 */
#include "app/window/main_menu.h"

#include "app/logic/command_table.h"
#include "platform/resource_text.h"

namespace plotvane {
namespace {

// The bar's titles stand apart by two blanks, as the program's menus have them.
constexpr char kBarTitleGap[] = "  ";

using Checked = std::function<bool(int command)>;

std::vector<TMenuItem> DesktopItems(const std::vector<MenuEntry>& entries, bool onBar, const Checked& checked) {
  std::vector<TMenuItem> items;
  for (const MenuEntry& entry : entries) {
    // Skipping an entry also drops its whole submenu, since the recursion below is never reached
    // for it.
    if (!(entry.faces & kOnDesktop)) continue;
    // A text number of 0 marks a separator.
    if (entry.text == 0) {
      items.push_back(TMenuItem::Separator());
      continue;
    }
    // The recursion passes false for onBar, so only the titles on the bar get the gap.
    TMenuItem item{ResourceText(entry.text) + (onBar ? kBarTitleGap : ""), entry.command,
                   DesktopItems(entry.items, false, checked)};
    item.atRightEnd = entry.atRightEnd;
    item.checkable = entry.check;
    // The predicate is asked only about check items, so it need not know the other commands.
    item.checked = entry.check && checked(entry.command);
    items.push_back(std::move(item));
  }
  return items;
}

int VirtualKeyOf(int key) {
  switch (key) {
    case kKeyNameEnter: return kKeyEnter;
    case kKeyNameTab: return kKeyTab;
    case kKeyNameEscape: return kKeyEscape;
    case kKeyNameUp: return kKeyUp;
    case kKeyNameDown: return kKeyDown;
    case kKeyNameLeft: return kKeyLeft;
    case kKeyNameRight: return kKeyRight;
    case kKeyNamePageUp: return kKeyPageUp;
    case kKeyNamePageDown: return kKeyPageDown;
    case kKeyNameKeypadDecimal: return kKeyKeypadDecimal;
    case kKeyNameHome: return kKeyHome;
    case kKeyNameEnd: return kKeyEnd;
    // The key named kKeyNameF1 + 4 becomes FunctionKey(5). A new named key numbered above
    // kKeyNameF1 needs its own case, or it is taken for a function key.
    default: return key >= kKeyNameF1 ? FunctionKey(key - kKeyNameF1 + 1) : key;  // letters and digits alike
  }
}

unsigned ModifiersOf(unsigned bits) {
  return (bits & kKeyShift ? unsigned{kModShift} : 0u) | (bits & kKeyCtrl ? unsigned{kModCtrl} : 0u) |
         (bits & kKeyAlt ? unsigned{kModAlt} : 0u);
}

}  // namespace

std::vector<TMenuItem> MainMenu(const Checked& checked) { return DesktopItems(MainMenuTable(), true, checked); }

TAcceleratorTable MainAccelerators() {
  std::vector<Accelerator> table;
  for (const KeyBinding& binding : MainKeyTable()) {
    if (!(binding.faces & kOnDesktop)) continue;
    // Of the modifiers, a character binding passes on only Alt; Shift and Ctrl bits set in its
    // table entry have no effect.
    table.push_back(binding.isCharacter
                        ? CharacterAccelerator(static_cast<unsigned char>(binding.key), binding.command,
                                               (binding.modifiers & kKeyAlt) != 0)
                        : KeyAccelerator(VirtualKeyOf(binding.key), ModifiersOf(binding.modifiers), binding.command));
  }
  return TAcceleratorTable(std::move(table));
}

}  // namespace plotvane
