// TReadableText: text that a window paints itself, as screen readers read
// it: a text object of the window, over the place where the text is
// painted, that shows nothing of its own.
#pragma once

#include <string>

#include "platform/static_text.h"

namespace plotvane {

class TReadableText final : public TStatic {
 public:
  TReadableText(TWindow* parent, int x, int y, int width, int height);

  // Tells assistive technology that the window has this text to read at
  // once: it becomes the window's description, and an alert is sent (a
  // screen reader speaks it as the window opens).
  void Announce();

 protected:
  Widgets CreateWidgets() override;
  void SetupWindow() override;
};

}  // namespace plotvane
