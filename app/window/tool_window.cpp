/*
 * Gives the tool windows their common behaviour: docking beside the graph, moving the focus in a
 * ring, returning it after an error, and telling the main window and the program state when they
 * close.
 */
#include "app/window/tool_window.h"

#include "app/logic/tool_windows.h"
#include "app/window/graph_window.h"

namespace plotvane {

TToolWindow::TToolWindow(TGraphWindow& main, int which, std::string title, int x, int y, int width, int height)
    : TWindow(&main, std::move(title)), main_(main), which_(which) {
  MoveWindow(x, y, width, height);
  EnableDialogKeys();
}

TToolWindow::~TToolWindow() {
  // Closing the error window can lead to FocusAfterError, which must do nothing by then.
  closing_ = true;
  main_.CloseErrorWindowOf(this);
  ToolWindowClosed(main_.State(), which_);
  main_.ToolWindowGone(which_);
}

ProgramState& TToolWindow::State() { return main_.State(); }

void TToolWindow::Dock(const ControlRect& place, double scale) {
  DockOnScreen(place.x, place.y, place.width, place.height, scale);
  // The place is divided by the scale to get layout units: 537 wide at scale 1.5 gives 358.
  LayOutControls(static_cast<int>(place.width / scale), static_cast<int>(place.height / scale));
}

void TToolWindow::FocusAfterError() {
  if (closing_) return;
  SetFocus();
  if (TWindow* control = FocusAfterErrorControl()) control->SetFocus();
}

void TToolWindow::MoveFocusAmong(const std::vector<TWindow*>& order, int direction) {
  if (order.empty()) return;
  const TWindow* focus = FocusWindow();
  const int n = static_cast<int>(order.size());
  // If no listed control has the focus, forward goes from -1 to the first and backward from 0
  // round to the last: with n = 8, -1 becomes 7.
  int at = direction > 0 ? -1 : 0;
  for (int i = 0; i < n; ++i) {
    if (order[i] == focus) at = i;
  }
  order[((at + direction) % n + n) % n]->SetFocus();
}

void TToolWindow::ErrorWindowGone() { main_.ForgetErrorWindow(); }

}  // namespace plotvane
