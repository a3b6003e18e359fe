#include "settings/button_slots.h"

#include "resources/string_table.h"

namespace plotvane {
namespace {

std::string Text(int id) {
  const char* text = StringText(id);
  return text ? text : "";
}

}  // namespace

void ButtonSlots::SetDefault() {
  entries = {};
  entries[0] = ButtonSlot{Text(kStrDefaultButtonName), Text(kStrDefaultButtonFormula1), Text(kStrDefaultButtonFormula2), true};
  count = 1;
}

}  // namespace plotvane
