/*
 * Looks a key stroke up by scanning the entries in table order, once for each kind, so a lookup
 * costs at most two passes.
 */
#include "platform/accelerator_table.h"

#include <utility>

namespace plotvane {

TAcceleratorTable::TAcceleratorTable(std::vector<Accelerator> entries)
    : entries_(std::move(entries)) {}

int TAcceleratorTable::Translate(const KeyStroke& stroke) const {
  if (stroke.virtualKey != kKeyNone) {
    for (const Accelerator& entry : entries_) {
      if (!entry.isCharacter && entry.key == stroke.virtualKey &&
          entry.modifiers == stroke.modifiers)
        return entry.command;
    }
  }
  if (stroke.character >= 0) {
    // Shift and Ctrl are not compared: the character already shows Shift, so 'A' and 'a' need
    // separate entries.
    const bool altHeld = (stroke.modifiers & kModAlt) != 0;
    for (const Accelerator& entry : entries_) {
      if (entry.isCharacter && entry.key == stroke.character &&
          ((entry.modifiers & kModAlt) != 0) == altHeld)
        return entry.command;
    }
  }
  return 0;
}

}  // namespace plotvane
