#include "platform/message_map.h"

namespace plotvane {

void MessageMap::SetCommand(int command, Handler handler) {
  commands_[command] = std::move(handler);
}

void MessageMap::SetNotification(int controlId, Notification notification, Handler handler) {
  notifications_[{controlId, notification}] = std::move(handler);
}

bool MessageMap::Command(int command) const {
  auto entry = commands_.find(command);
  if (entry == commands_.end()) return false;
  // A copy, because the handler may destroy the window and with it this map.
  Handler handler = entry->second;
  handler();
  return true;
}

bool MessageMap::Notify(int controlId, Notification notification) const {
  auto entry = notifications_.find({controlId, notification});
  if (entry == notifications_.end()) return false;
  Handler handler = entry->second;
  handler();
  return true;
}

}  // namespace plotvane
