// TTimer: calls a function every so many milliseconds on the user
// interface thread, while it runs. Tests call Fire instead of waiting.
#pragma once

#include <functional>
#include <memory>

class QTimer;

namespace plotvane {

class TTimer {
 public:
  explicit TTimer(std::function<void()> tick);
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  void Start(int milliseconds);
  void Stop();
  bool IsRunning() const;
  // One tick now, as the timer would give it.
  void Fire() { tick_(); }

 private:
  std::function<void()> tick_;
  std::unique_ptr<QTimer> timer_;
};

}  // namespace plotvane
