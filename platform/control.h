// TControl: a child window with an id that tells its parent what happened to it.
#pragma once

#include <string>

#include "platform/window.h"

namespace plotvane {

class TControl : public TWindow {
 public:
  // Position and size in pixels of the parent's client area.
  TControl(TWindow* parent, int id, std::string text, int x, int y, int width, int height);

  // Tells about `notification`: to the control's own handler if it has one,
  // else to the parent's handler for this control's id.
  void Notify(Notification notification);

 protected:
  // The control's own handler; the parent then hears nothing of it unless
  // the handler calls NotifyParent.
  void OnOwnNotify(Notification notification, MessageMap::Handler handler);
  void NotifyParent(Notification notification);

 private:
  MessageMap ownMap_;
};

}  // namespace plotvane
