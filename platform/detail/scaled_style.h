// The system's style, with the boxes of check boxes and radio buttons as
// large as the text beside them in the windows that grow with the main
// window's scale (the style's own boxes keep one size whatever the font).
#pragma once

#include <QProxyStyle>

namespace plotvane {

class ScaledIndicatorStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace plotvane
