// The platform's own way into a window: its widgets call the window's
// protected handlers through here.
#pragma once

#include <Qt>

#include "platform/window.h"

class QObject;

namespace plotvane {

struct WindowAccess {
  // The window that `object` was made for (no search through parents).
  static TWindow* Owner(const QObject* object);
  static void Bind(QObject* object, TWindow* window);

  static void Paint(TWindow& window, QPainter& painter, const TRect& area) {
    window.Paint(painter, area);
  }
  static void LButtonDown(TWindow& window, int x, int y) { window.EvLButtonDown(x, y); }
  static void LButtonUp(TWindow& window, int x, int y) { window.EvLButtonUp(x, y); }
  static void LButtonDblClk(TWindow& window, int x, int y) { window.EvLButtonDblClk(x, y); }
  static void MouseMove(TWindow& window, int x, int y, bool leftHeld) { window.EvMouseMove(x, y, leftHeld); }
  static void MouseWheel(TWindow& window, int x, int y, int delta) { window.EvMouseWheel(x, y, delta); }
  static void Close(TWindow& window) { window.EvClose(); }
  static void Size(TWindow& window, int width, int height) { window.EvSize(width, height); }
  static void Move(TWindow& window) { window.EvMove(); }
  static QWidget* Inner(const TWindow& window) { return window.inner_; }
  // Gives the focus the way the user would, activating the window if needed.
  static void Focus(TWindow& window, Qt::FocusReason reason);
};

}  // namespace plotvane
