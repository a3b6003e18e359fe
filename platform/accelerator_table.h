// The application's accelerator table: key strokes that become commands.
#pragma once

#include <vector>

#include "platform/key_stroke.h"

namespace plotvane {

struct Accelerator {
  // A character entry matches the character the keyboard produces, case
  // included, and the Alt key; a virtual-key entry matches the key and
  // exactly the modifiers Shift, Ctrl and Alt.
  bool isCharacter = false;
  int key = 0;  // the Windows-1252 byte or the VirtualKey
  unsigned modifiers = kModNone;
  int command = 0;
};

constexpr Accelerator CharacterAccelerator(unsigned char character, int command,
                                           bool alt = false) {
  return Accelerator{true, character, alt ? unsigned{kModAlt} : unsigned{kModNone}, command};
}

constexpr Accelerator KeyAccelerator(int virtualKey, unsigned modifiers, int command) {
  return Accelerator{false, virtualKey, modifiers, command};
}

class TAcceleratorTable {
 public:
  TAcceleratorTable() = default;
  explicit TAcceleratorTable(std::vector<Accelerator> entries);

  // The command for a key stroke, 0 when no entry matches. Virtual-key
  // entries are looked at before character entries (the key goes down before
  // it types its character); within each kind the first match counts.
  int Translate(const KeyStroke& stroke) const;

 private:
  std::vector<Accelerator> entries_;
};

}  // namespace plotvane
