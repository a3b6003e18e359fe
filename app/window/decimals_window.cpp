/*
 * Edits the number format through a digits field and three pairs of radio buttons. SetupWindow
 * loads the current format; after that, changes go to the operations as they are made, without
 * waiting for OK. OK, Cancel and Esc each end the window through their own operation.
 */
#include "app/window/decimals_window.h"

#include "app/logic/command_table.h"
#include "app/logic/program_state.h"
#include "app/logic/tool_windows.h"
#include "app/window/graph_window.h"
#include "app/window/help.h"
#include "language/decimals_operations.h"
#include "platform/button_ids.h"
#include "platform/resource_text.h"
#include "platform/window_text.h"
#include "resources/help_topics.h"

namespace plotvane {
namespace {

enum : int {
  kIdGroup = 62,
  kIdPoint = 124,
  kIdComma = 125,
  kIdFloating = 126,
  kIdFixed = 127,
  kIdPowerOfTen = 128,
  kIdExponent = 129,
  kIdOkControl = 131,
  kIdCancelControl = 132,
  kIdHelp = 133,
  kIdDigits = 143,
};

// A group box and its two buttons: the first of the pair stands for 0.
struct GroupLayout {
  int caption, y;
  int upperId, upperCaption, upperY;  // value 1 of the pair, at the top
  int lowerId, lowerCaption, lowerY;  // value 0
};
constexpr GroupLayout kGroups[3] = {
    {848, 47, kIdPoint, 850, 65, kIdComma, 849, 87},
    {851, 122, kIdFloating, 853, 140, kIdFixed, 852, 160},
    {854, 197, kIdPowerOfTen, 856, 215, kIdExponent, 855, 235},
};

}  // namespace

TDecimalsWindow::TDecimalsWindow(TGraphWindow& main)
    : TToolWindow(main, kDecimalsWindow, ResourceText(857), 32, 30, 384, 300) {
  digits_ = new TFormulaEdit(this, kIdDigits, 20, 14, 54, 24, kDigitsFieldTextLength, nullptr, 0);
  digits_->SetTabStop(true);
  digits_->SetAccessibleName(ResourceText(858));  // the caption Paint writes beside it
  main.ApplyFormulaFont(*digits_);
  for (int g = 0; g < 3; ++g) {
    const GroupLayout& l = kGroups[g];
    // The three boxes share one id, so a single handler serves them all. It is not told which pair
    // changed and therefore reads all three.
    auto* group = new TGroupBox(this, kIdGroup, ResourceText(l.caption), 22, l.y, 144, 68);
    // The upper button of pair g goes to the odd index and the lower one to the even index: g = 1
    // puts Floating in radios_[3] and Fixed in radios_[2]. SetupWindow and GroupChanged rely on
    // this.
    radios_[2 * g + 1] = new TRadioButton(this, l.upperId, ResourceText(l.upperCaption), 30, l.upperY, 110, 20, group);
    radios_[2 * g] = new TRadioButton(this, l.lowerId, ResourceText(l.lowerCaption), 30, l.lowerY, 110, 20, group);
  }
  ok_ = new TButton(this, kIdOkControl, ResourceText(769), 260, 56, 86, 34, true);
  cancel_ = new TButton(this, kIdCancelControl, ResourceText(770), 260, 116, 86, 34);
  new TButton(this, kIdHelp, ResourceText(771), 260, 176, 86, 34);

  OnClicked(kIdGroup, [this] { GroupChanged(); });
  OnNotify(kIdDigits, Notification::Changed,
           [this] { ReadDigits(digits_->Text(), State().session.settings.numberFormat); });
  OnClicked(kIdOkControl, [this] {
    ToolWindowFields fields;
    fields.digits = digits_;
    // A false result keeps the window open.
    if (CloseToolWindow(State(), Main(), kDecimalsWindow, fields)) Destroy();
  });
  OnClicked(kIdCancelControl, [this] { Cancel(); });
  OnCommand(kIdCancel, [this] {  // Esc
    if (EscapeToolWindow(State(), Main(), kDecimalsWindow, nullptr)) Destroy();
  });
  OnClicked(kIdHelp, [this] { ShowHelpTopic(ToolWindowHelpTopic(kDecimalsWindow), this); });
}

void TDecimalsWindow::SetupWindow() {
  const NumberFormat& format = State().session.settings.numberFormat;
  ToolWindowFields fields;
  fields.digits = digits_;
  WriteOpeningFields(State(), kDecimalsWindow, fields);
  const FormatChoice choice = CurrentChoice(format);
  // True picks the odd index of a pair: with floatingPoint false, radios_[2], Fixed, is checked.
  radios_[choice.point ? 1 : 0]->SetCheck(true);
  radios_[choice.floatingPoint ? 3 : 2]->SetCheck(true);
  radios_[choice.powerOfTen ? 5 : 4]->SetCheck(true);
  SetFocus();
  ok_->SetFocus();
}

void TDecimalsWindow::Paint(QPainter& painter, const TRect& area) { DrawWindowText(painter, 82, 22, ResourceText(858)); }

void TDecimalsWindow::GroupChanged() {
  // The odd buttons are enough, since an unchecked one means value 0 of its pair. With Comma,
  // Floating and the exponent form chosen, the three values are false, true, false.
  ChooseDecimals(State(), {radios_[1]->GetCheck(), radios_[3]->GetCheck(), radios_[5]->GetCheck()}, *digits_);
}

// Unlike Esc, which depends on the result of its operation, Cancel destroys the window
// unconditionally.
void TDecimalsWindow::Cancel() {
  CancelToolWindow(State(), Main(), kDecimalsWindow);
  Destroy();
}

}  // namespace plotvane
