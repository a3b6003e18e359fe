/*
 * Answers from the steady clock and Qt's primary screen; with no screen the sizes are 0 and the
 * area is a default rectangle.
 */
#include "platform/system_info.h"

#include <chrono>

#include <QGuiApplication>
#include <QScreen>

namespace plotvane {

std::uint32_t TickCount() {
  // The steady clock counts from the system's start on Linux.
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  // The cast keeps the low 32 bits, so unsigned differences stay right across the wrap: 10 -
  // 4294967290 gives 16.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

int ScreenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

int ScreenHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 0;
}

}  // namespace plotvane

namespace plotvane {

TRect AvailableScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return TRect{};
  const QRect area = screen->availableGeometry();
  // QRect::right() is left + width - 1, so the exclusive edges are computed: left 0 and width 1920
  // give 1920.
  return TRect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

}  // namespace plotvane
