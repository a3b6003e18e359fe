// The formula buttons and the Define-button window: pressing a button,
// reading the button number, Make and Delete. The windows and the
// terminal calculator only turn clicks and keys into these calls.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "equations/analysis.h"
#include "settings/button_slots.h"

namespace plotvane {

constexpr int kButtonFieldTextLength = 20;  // the number and name fields take 19 characters
constexpr std::size_t kStoredNameLength = 18;
constexpr std::size_t kStoredFormulaLength = 198;

// What a press of formula button `slot` did.
enum class ButtonPress {
  Ignored,    // no such button
  Numbered,   // the Define-button window is open: its number field names the button
  Evaluated,  // the formulas went into the equation fields and were entered
};

// Presses formula button `slot` (0 .. 7). With the Define-button window
// open (`numberField` not null) the button only writes its number there.
// After Evaluated, the focus belongs in equation field 2 and the caret at
// the end of field 2, or of field 1 when formula 2 is empty.
ButtonPress PressFormulaButton(Session& session, UserInterface& ui, const ButtonSlots& buttons, int slot,
                               InputField* numberField);

// The number the "Button number" field holds, read as a C integer
// (decimal, 0x hexadecimal, 0 octal): 1 .. 8, or nothing.
std::optional<int> ReadButtonNumber(std::string_view text);

// The text the number field starts with: the next free button, or 8.
std::string FirstButtonNumberText(const ButtonSlots& buttons);

// A change of the number field: the name field shows the name of an
// existing button unless the user has typed into it.
void ButtonNumberChanged(const ButtonSlots& buttons, const InputField& numberField, InputField& nameField);

// What Make or Delete changed: the window closes when done, and the
// buttons of slots first .. 7 are made again.
struct ButtonChange {
  bool done = false;
  int firstSlot = 0;
  int lastSlot = -1;
};

// Make: the equation fields' texts become the button of the typed number
// (a number beyond the last button appends the next one). Error 39 for a
// wrong number; nothing while an input error is pending.
ButtonChange MakeButton(Session& session, UserInterface& ui, ButtonSlots& buttons, const InputField& numberField,
                        const InputField& nameField);

// Delete: the typed button goes and the later ones move down. Error 39
// for a wrong number; a number without a button does nothing.
ButtonChange DeleteButton(Session& session, UserInterface& ui, ButtonSlots& buttons, const InputField& numberField);

}  // namespace plotvane
