#include "platform/detail/busy_input_filter.h"

#include <QCoreApplication>
#include <QEvent>

namespace plotvane {
namespace {

const QEvent::Type kDrainEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// A drain ends after this many passes over the pending events, or later while
// input keeps arriving (up to the limit).
constexpr int kMinimumPasses = 3;
constexpr int kMaximumPasses = 50;

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
      return true;
    default:
      return false;
  }
}

}  // namespace

BusyInputFilter::BusyInputFilter() = default;

void BusyInputFilter::DiscardQueuedInput() {
  discarding_ = true;
  passes_ = 0;
  swallowed_ = 0;
  // The drain goes through the event loop (draining here could run a paint
  // inside the paint that called us); swallowing starts now.
  if (!drainPosted_) PostDrain();
}

void BusyInputFilter::PostDrain() {
  drainPosted_ = true;
  QCoreApplication::postEvent(this, new QEvent(kDrainEvent), Qt::LowEventPriority);
}

// Each pass goes to the back of the queue, so the event loop delivers (and
// this filter swallows) everything that was pending before it, input of the
// windowing system included. Nested event processing would not: Qt keeps
// events posted before the current one for the outer loop.
bool BusyInputFilter::event(QEvent* event) {
  if (event->type() != kDrainEvent) return QObject::event(event);
  drainPosted_ = false;
  ++passes_;
  if ((passes_ < kMinimumPasses || swallowed_ > 0) && passes_ < kMaximumPasses) {
    swallowed_ = 0;
    PostDrain();
  } else {
    discarding_ = false;
  }
  return true;
}

bool BusyInputFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!discarding_ || !IsUserInput(event->type())) return false;
  // Accepted, so that no shortcut takes the key in its place.
  if (event->type() == QEvent::ShortcutOverride) event->accept();
  ++swallowed_;
  return true;
}

}  // namespace plotvane
