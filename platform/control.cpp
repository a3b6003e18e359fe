/*
 * Offers each notification of a control to the control's own handler first, and passes it to the
 * parent under the control's id when no own handler takes it.
 */
#include "platform/control.h"

#include <utility>

namespace plotvane {

TControl::TControl(TWindow* parent, int id, std::string text, int x, int y, int width,
                   int height)
    : TWindow(parent, std::move(text)) {
  SetId(id);
  SetAutoCreate(true);
  MoveWindow(x, y, width, height);
}

void TControl::Notify(Notification notification) {
  if (ownMap_.Notify(0, notification)) return;
  NotifyParent(notification);
}

void TControl::OnOwnNotify(Notification notification, MessageMap::Handler handler) {
  // Own handlers are filed under id 0, the id that Notify looks up.
  ownMap_.SetNotification(0, notification, std::move(handler));
}

void TControl::NotifyParent(Notification notification) {
  if (Parent()) Parent()->DispatchNotification(Id(), notification);
}

}  // namespace plotvane
