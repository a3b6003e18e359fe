/*
 * Stores pairs of formulas in numbered slots and plays them back into the equation fields. The
 * defined buttons fill the slots from 0 up to `count` without gaps: MakeButton appends at the end
 * and DeleteButton closes the hole it leaves. Typed numbers run from 1 to 8 and slots from 0 to 7,
 * so each number is lowered by one after ReadButtonNumber has checked it.
 */
#include "app/logic/formula_buttons.h"

#include "language/c_integer.h"
#include "language/input_errors.h"

namespace plotvane {
namespace {

void ReportWrongNumber(Session& session, UserInterface& ui) {
  ErrorState& error = session.language.error;
  // A wrong button number belongs to none of the equation fields.
  error.field = kNoField;
  error.code = kErrButtonNumber;
  ReportInputError(ui, error, kErrButtonNumber, nullptr, kButtonsWindow);
}

}  // namespace

ButtonPress PressFormulaButton(Session& session, UserInterface& ui, const ButtonSlots& buttons, int slot,
                               InputField* numberField) {
  // Slot 0 writes "1"; the equation fields and the graph stay as they are.
  if (numberField) {
    numberField->SetText(std::string(1, static_cast<char>('1' + slot)));
    return ButtonPress::Numbered;
  }
  const ButtonSlot& data = buttons.entries[slot];
  if (!data.defined) return ButtonPress::Ignored;
  ui.SetBusy(true);
  // Typed over the whole text, as the user would: the field's own undo
  // brings back what the pupil had written.
  for (const auto& [field, formula] : {std::pair{kEquationField1, &data.formula1}, std::pair{kEquationField2, &data.formula2}}) {
    InputField& edit = ui.Field(field);
    edit.SetSelection(0, kFieldTextLimit);
    edit.ReplaceSelection(formula->Str());
    edit.SetModified(true);
  }
  // Entered once, after both fields are filled, so the new first formula is not evaluated with the
  // old second one.
  ProcessEnter(session, ui);
  ui.InvalidateGraph();
  ui.SetBusy(false);
  return ButtonPress::Evaluated;
}

std::optional<int> ReadButtonNumber(std::string_view text) {
  // Looks at 19 characters at most, the length the field takes. The range is tested on the long
  // long, before the cast to int.
  const std::optional<long long> number = ScanCInteger(text, kButtonFieldTextLength - 1);
  if (!number || *number < 1 || *number > kButtonSlotCount) return std::nullopt;
  return static_cast<int>(*number);
}

std::string FirstButtonNumberText(const ButtonSlots& buttons) {
  // With 3 buttons this is "4"; with all 8 in use it stays "8", which names the last one for
  // replacement.
  return std::to_string(buttons.count < kButtonSlotCount ? buttons.count + 1 : kButtonSlotCount);
}

void ButtonNumberChanged(const ButtonSlots& buttons, const InputField& numberField, InputField& nameField) {
  const std::optional<int> k = ReadButtonNumber(numberField.Text());
  if (!k || *k > buttons.count || nameField.IsModified()) return;
  nameField.SetText(buttons.entries[*k - 1].name.Str());
  // A name filled in here does not count as typed, so the next change of the number may replace
  // it.
  nameField.SetModified(false);
}

ButtonChange MakeButton(Session& session, UserInterface& ui, ButtonSlots& buttons, const InputField& numberField,
                        const InputField& nameField) {
  // Comes before anything is stored, so a pending input error leaves the buttons unchanged.
  if (Recompute(session, ui)) return {};
  const std::optional<int> number = ReadButtonNumber(numberField.Text());
  if (!number) {
    ReportWrongNumber(session, ui);
    return {};
  }
  int slot = *number - 1;
  // With 3 buttons the number 7 lands in slot 3 and the count becomes 4. At 8 buttons no valid
  // number gets here, so the count stays within the array.
  if (slot >= buttons.count) slot = buttons.count++;
  ButtonSlot& data = buttons.entries[slot];
  data.name.Assign(nameField.Text(), kStoredNameLength);
  data.formula1.Assign(ui.Field(kEquationField1).Text(), kStoredFormulaLength);
  data.formula2.Assign(ui.Field(kEquationField2).Text(), kStoredFormulaLength);
  data.defined = true;
  return {true, slot, slot};
}

ButtonChange DeleteButton(Session& session, UserInterface& ui, ButtonSlots& buttons, const InputField& numberField) {
  if (buttons.count == 0) return {};
  const std::optional<int> number = ReadButtonNumber(numberField.Text());
  if (!number) {
    ReportWrongNumber(session, ui);
    return {};
  }
  const int slot = *number - 1;
  // A valid number with no button behind it is no error, and the window stays open.
  if (slot >= buttons.count) return {};
  // Deleting number 2 of 5 moves slots 2, 3 and 4 to 1, 2 and 3; the loop below then resets slots
  // 4 to 7.
  for (int k = slot; k + 1 < buttons.count; ++k) buttons.entries[k] = buttons.entries[k + 1];
  --buttons.count;
  for (int k = buttons.count; k < kButtonSlotCount; ++k) buttons.entries[k] = ButtonSlot{};
  // The range runs to the last slot because every button after the deleted one has moved.
  return {true, slot, kButtonSlotCount - 1};
}

}  // namespace plotvane
