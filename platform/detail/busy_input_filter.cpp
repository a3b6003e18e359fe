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
  // Draining here could run a paint inside the paint that called us; the
  // event loop runs it instead, and swallowing starts now.
  if (!drainPosted_ && !draining_) {
    drainPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kDrainEvent));
  }
}

bool BusyInputFilter::event(QEvent* event) {
  if (event->type() != kDrainEvent) return QObject::event(event);
  drainPosted_ = false;
  Drain();
  return true;
}

void BusyInputFilter::Drain() {
  draining_ = true;
  int passes = 0;
  do {
    swallowed_ = 0;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    ++passes;
  } while ((passes < kMinimumPasses || swallowed_ > 0) && passes < kMaximumPasses);
  draining_ = false;
  discarding_ = false;
}

bool BusyInputFilter::eventFilter(QObject* watched, QEvent* event) {
  if (!discarding_ || !IsUserInput(event->type())) return false;
  // Accepted, so that no shortcut takes the key in its place.
  if (event->type() == QEvent::ShortcutOverride) event->accept();
  ++swallowed_;
  return true;
}

}  // namespace plotvane
