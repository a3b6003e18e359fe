// TStatic: a text on a window that the user cannot change.
#pragma once

#include <string>

#include "platform/control.h"

namespace plotvane {

class TStatic : public TControl {
 public:
  TStatic(TWindow* parent, int id, std::string text, int x, int y, int width, int height);

  std::string Text() const { return GetCaption(); }
  void SetText(const std::string& text) { SetCaption(text); }

 protected:
  Widgets CreateWidgets() override;
  void ApplyCaption(const std::string& text) override;
  std::string ReadCaption() const override;
};

}  // namespace plotvane
