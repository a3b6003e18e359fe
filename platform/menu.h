// The menu bar of a window: popups of items that send commands.
#pragma once

#include <string>
#include <vector>

namespace plotvane {

struct TMenuItem {
  std::string text;              // Windows-1252; "&" marks the mnemonic letter
  int command = 0;               // sent when chosen; 0 with no text and no items: a separator
  std::vector<TMenuItem> items;  // not empty: a popup menu
  bool enabled = true;           // a disabled item is shown greyed and sends nothing
  bool atRightEnd = false;       // on the menu bar: shown at its right end (the Help menu)
  bool checkable = false;        // a check item, shown with a tick while `checked`
  bool checked = false;

  static TMenuItem Separator() { return TMenuItem{}; }
};

}  // namespace plotvane
