/*
 * Wraps a repeating QTimer that calls the stored function on each timeout.
 */
#include "platform/timer.h"

#include <QTimer>

namespace plotvane {

TTimer::TTimer(std::function<void()> tick) : tick_(std::move(tick)), timer_(std::make_unique<QTimer>()) {
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { tick_(); });
}

// Defined here because unique_ptr needs the complete QTimer to delete it.
TTimer::~TTimer() = default;

// On a running timer this begins a new interval.
void TTimer::Start(int milliseconds) { timer_->start(milliseconds); }

void TTimer::Stop() { timer_->stop(); }

bool TTimer::IsRunning() const { return timer_->isActive(); }

}  // namespace plotvane
