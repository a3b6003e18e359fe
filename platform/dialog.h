// TDialog: a modal window that ends with the id of the button that ended it.
// Button 1 (OK) and button 2 (Cancel), Esc and the close box end it by
// default with 1 or 2; Enter presses the default button.
#pragma once

#include <string>

#include "platform/button_ids.h"
#include "platform/window.h"

namespace plotvane {

class TDialog : public TWindow {
 public:
  TDialog(TWindow* parent, std::string caption);

  // Shows the dialog and waits until it ends; returns what EndDialog got.
  // Usually called through TApplication::ExecDialog.
  virtual int Execute();
  void EndDialog(int result);

 protected:
  virtual void Ok();      // CanClose, then EndDialog(1)
  virtual void Cancel();  // EndDialog(2)

  Widgets CreateWidgets() override;
  void EvClose() override;  // as Esc: command 2
};

}  // namespace plotvane
