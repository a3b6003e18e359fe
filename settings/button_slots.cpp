/*
 * Resets the formula buttons to a single defined one, its caption and equations taken from the
 * string table, where a missing text counts as empty.
 */
#include "settings/button_slots.h"

#include "resources/string_table.h"

namespace plotvane {
namespace {

std::string_view Text(int id) {
  const char* text = StringText(id);
  return text ? text : "";
}

}  // namespace

void ButtonSlots::SetDefault() {
  entries = {};
  ButtonSlot& line = entries[0];
  line.name = Text(kStrDefaultButtonName);
  line.formula1 = Text(kStrDefaultButtonFormula1);
  line.formula2 = Text(kStrDefaultButtonFormula2);
  line.defined = true;
  count = 1;
}

}  // namespace plotvane
