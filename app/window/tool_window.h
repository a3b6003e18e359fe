// TToolWindow: what the small tool windows of the main window share. Each
// exists at most once; the core knows it is open from the menu command
// that made it until it is destroyed, however it closes; destroying it
// hands the focus back to the main window and on to the field that holds
// a pending input error. It can own the explanation window of an error in
// its own fields.
#pragma once

#include <string>
#include <vector>

#include "app/logic/window_layout.h"
#include "app/window/error_window.h"
#include "platform/window.h"

namespace plotvane {

class TGraphWindow;
struct ProgramState;

class TToolWindow : public TWindow, public ErrorWindowOwner {
 public:
  // `which` is the window's WindowOwner number.
  TToolWindow(TGraphWindow& main, int which, std::string title, int x, int y, int width, int height);
  ~TToolWindow() override;

  int Which() const { return which_; }

  // The size the window asks for beside the graph, in its own units; 0
  // wide for a window that opens where it is designed to.
  virtual DockedWindow DockedSize() const { return {}; }
  // Stands beside the graph: `place` on the screen (its frame's top left
  // corner, its client area's size in pixels), its content `scale` times
  // its own units; its controls are laid out for that size.
  void Dock(const ControlRect& place, double scale);

  // ErrorWindowOwner: the focus comes back here when the explanation closes.
  void MarkErrorField() override {}
  void FocusAfterError() override;
  void ErrorWindowGone() override;

 protected:
  TGraphWindow& Main() { return main_; }
  ProgramState& State();
  // Tab and Shift+Tab (direction +1, -1) through `order`, from the control
  // that has the focus, round at the ends.
  static void MoveFocusAmong(const std::vector<TWindow*>& order, int direction);
  // The window's own control that the focus goes to after an explanation.
  virtual TWindow* FocusAfterErrorControl() { return nullptr; }
  // Lays the controls out for a client area of width x height own units.
  virtual void LayOutControls(int width, int height) {}

 private:
  TGraphWindow& main_;
  int which_;
  bool closing_ = false;
};

}  // namespace plotvane
