// TTrackBar: a horizontal slider with a thumb the user drags (or moves
// with the arrow keys, by 1, and Page Up / Page Down, by 10); each move
// tells the parent, as a scroll bar does.
#pragma once

#include "platform/scroll_bar.h"

namespace plotvane {

class TTrackBar final : public TScrollBar {
 public:
  TTrackBar(TWindow* parent, int id, int x, int y, int width, int height)
      : TScrollBar(parent, id, x, y, width, height, false) {}

 protected:
  QAbstractSlider* MakeBar(QWidget* parent) override;
};

}  // namespace plotvane
