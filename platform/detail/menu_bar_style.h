// The style of a menu bar whose last menus stand at its right end: Qt's
// menu bar puts what follows a separator there when the style asks for it.
// They stay in the bar itself, so that assistive technology finds them
// among the others.
#pragma once

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace plotvane {

class RightEndMenuBarStyle final : public QProxyStyle {
 public:
  // Over a fresh copy of the application's style, which it owns.
  RightEndMenuBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_DrawMenuBarSeparator) return 1;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace plotvane
