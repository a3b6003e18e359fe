/*
 * Offers the log choices as radio buttons and passes OK, Cancel and Esc on to the shared tool
 * window logic. The stored choice is only read when the window is set up, and the buttons are only
 * read when OK is pressed. OK and Esc destroy the window only if the logic agrees, while Cancel
 * does so in every case.
 */
#include "app/window/log_file_window.h"

#include "app/logic/command_table.h"
#include "app/logic/tool_windows.h"
#include "app/logic/log_operations.h"
#include "app/logic/program_state.h"
#include "app/window/graph_window.h"
#include "app/window/help.h"
#include "platform/button_ids.h"
#include "platform/group_box.h"
#include "platform/static_text.h"
#include "platform/resource_text.h"
#include "resources/help_topics.h"
#include "settings/file_names.h"

namespace plotvane {
namespace {

enum : int {
  kIdGroup = 120,
  kIdFirstChoice = 121,
  kIdOkControl = 131,
  kIdCancelControl = 132,
  kIdHelp = 133,
};
constexpr int kChoiceCaptions[4] = {860, 861, 862, 863};
constexpr int kStrLogPlace = 865;  // "The log-file is kept in\n%s"
// The last two share an id: no handler uses the ids of the choices.
constexpr int kChoiceIds[4] = {kIdFirstChoice, kIdFirstChoice + 1, kIdFirstChoice + 2, kIdFirstChoice + 2};

}  // namespace

TLogFileWindow::TLogFileWindow(TGraphWindow& main)
    : TToolWindow(main, kLogFileWindow, ResourceText(864), 100, 60, 345, 210) {
  auto* group = new TGroupBox(this, kIdGroup, "", 14, 20, 160, 107);
  for (int i = 0; i < 4; ++i) {
    // The rows start at 37, 57, 77 and 97, so the last ends at 117, inside the group box, which
    // reaches down to 127.
    choices_[i] = new TRadioButton(this, kChoiceIds[i], ResourceText(kChoiceCaptions[i]), 22, 37 + 20 * i, 140, 20,
                                   group);
  }
  ok_ = new TButton(this, kIdOkControl, ResourceText(769), 200, 20, 90, 30, true);
  cancel_ = new TButton(this, kIdCancelControl, ResourceText(770), 200, 70, 90, 30);
  new TButton(this, kIdHelp, ResourceText(771), 200, 120, 90, 30);
  place_ = new TStatic(this, 0, "", 14, 156, 320, 44);
  OnClicked(kIdOkControl, [this] { Ok(); });
  OnClicked(kIdCancelControl, [this] { Cancel(); });
  OnCommand(kIdCancel, [this] {  // Esc
    if (EscapeToolWindow(State(), Main(), kLogFileWindow, nullptr)) Destroy();
  });
  OnClicked(kIdHelp, [this] { ShowHelpTopic(ToolWindowHelpTopic(kLogFileWindow), this); });
}

void TLogFileWindow::SetupWindow() {
  // The index is not checked here, so logChoice must stay within 0 to 3.
  choices_[State().tools.logChoice]->SetCheck(true);
  std::string place = ResourceText(kStrLogPlace);
  const std::size_t at = place.find("%s");
  // A text without the placeholder is shown as it stands.
  if (at != std::string::npos) place.replace(at, 2, ShownName(State().session.log.Place()));
  place_->SetText(place);
  SetFocus();
  // Comes after the window's own SetFocus, so that the button ends up with the focus.
  ok_->SetFocus();
}

void TLogFileWindow::Ok() {
  for (int i = 0; i < 4; ++i) {
    if (!choices_[i]->GetCheck()) continue;
    // The position i is passed on, not the control id, so the last choice arrives as 3 although it
    // shares its id. If the logic returns false, the window stays open.
    if (PressLogChoice(State(), Main(), i)) Destroy();
    return;
  }
  if (CloseToolWindow(State(), Main(), kLogFileWindow, {})) Destroy();  // nothing checked
}

void TLogFileWindow::Cancel() {
  CancelToolWindow(State(), Main(), kLogFileWindow);
  Destroy();
}

}  // namespace plotvane
