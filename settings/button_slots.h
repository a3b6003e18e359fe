// The formula buttons: eight slots of a name and two equation texts.
#pragma once

#include <array>

#include "language/fixed_text.h"

namespace plotvane {

constexpr int kButtonSlotCount = 8;
constexpr std::size_t kButtonNameSize = 20;
constexpr std::size_t kButtonFormulaSize = 200;

struct ButtonSlot {
  FixedText<kButtonNameSize> name;         // caption of the button, at most 19 characters
  FixedText<kButtonFormulaSize> formula1;  // text for equation field 1, at most 199 characters
  FixedText<kButtonFormulaSize> formula2;  // text for equation field 2
  bool defined = false;
};

// Slots 0 .. count - 1 are defined and the others are not: buttons never have gaps.
struct ButtonSlots {
  std::array<ButtonSlot, kButtonSlotCount> entries;
  int count = 0;

  // The one button the program starts with, until a setup replaces it.
  void SetDefault();
};

}  // namespace plotvane
