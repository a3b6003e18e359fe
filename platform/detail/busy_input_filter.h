// Throws away the keyboard and mouse input that queued up during long work.
//
// While the program works, the windowing system keeps queueing input for it;
// Qt hands it over only when the event loop runs again, and
// QCoreApplication::removePostedEvents never sees it. So input is not
// removed from a queue but swallowed on delivery: from DiscardQueuedInput
// until a drain, run from the event loop, has let everything pending be
// delivered (and swallowed) and nothing more arrives.
#pragma once

#include <QObject>

namespace plotvane {

class BusyInputFilter : public QObject {
 public:
  BusyInputFilter();

  // Input delivered from now until the pending events are drained is lost.
  void DiscardQueuedInput();
  bool IsDiscarding() const { return discarding_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  void PostDrain();

  bool discarding_ = false;
  bool drainPosted_ = false;
  int passes_ = 0;
  int swallowed_ = 0;
};

}  // namespace plotvane
