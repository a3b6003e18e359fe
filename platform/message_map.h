// The table that ties commands and control notifications to a window's handlers.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/notification.h"

namespace plotvane {

class MessageMap {
 public:
  using Handler = std::function<void()>;

  // A later entry for the same key replaces the earlier one.
  void SetCommand(int command, Handler handler);
  void SetNotification(int controlId, Notification notification, Handler handler);

  // Run the handler, if there is one; true when there was. The handler may
  // delete the window that owns this map.
  bool Command(int command) const;
  bool Notify(int controlId, Notification notification) const;

 private:
  std::map<int, Handler> commands_;
  std::map<std::pair<int, Notification>, Handler> notifications_;
};

}  // namespace plotvane
