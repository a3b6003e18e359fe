// One key press as the accelerator table sees it: the key, the modifiers held
// and the character it produces.
#pragma once

namespace plotvane {

enum KeyModifier : unsigned {
  kModNone = 0,
  kModShift = 1,
  kModCtrl = 2,
  kModAlt = 4,
};

// Keys independent of the character they type. Letters and digits of the main
// keyboard are their upper-case ASCII codes ('A', '7'); the others follow.
enum VirtualKey : int {
  kKeyNone = 0,
  kKeyBackspace = 0x100,
  kKeyTab,
  kKeyEnter,  // both Enter keys
  kKeyEscape,
  kKeySpace,
  kKeyPageUp,
  kKeyPageDown,
  kKeyEnd,
  kKeyHome,
  kKeyLeft,
  kKeyUp,
  kKeyRight,
  kKeyDown,
  kKeyInsert,
  kKeyDelete,
  kKeyKeypad0,  // kKeyKeypad0 + n for the keypad digit n
  kKeyKeypadDecimal = kKeyKeypad0 + 10,
  kKeyKeypadMultiply,
  kKeyKeypadAdd,
  kKeyKeypadSubtract,
  kKeyKeypadDivide,
  kKeyF1,  // kKeyF1 + n - 1 for Fn, up to F12
  kKeyF12 = kKeyF1 + 11,
};

constexpr int FunctionKey(int n) { return kKeyF1 + n - 1; }

struct KeyStroke {
  int virtualKey = kKeyNone;
  unsigned modifiers = kModNone;  // KeyModifier bits
  int character = -1;             // the Windows-1252 byte typed, -1 for none
};

}  // namespace plotvane
