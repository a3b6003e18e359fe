/*
 * Enlarges the check box and radio button indicators by the content scale of the window they stand
 * in, and passes other metrics through.
 */
#include "platform/detail/scaled_style.h"

#include <cmath>

#include <QWidget>

#include "platform/window.h"

namespace plotvane {

int ScaledIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int size = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      break;
    default:
      return size;
  }
  const TWindow* window = widget ? TWindow::FromWidget(widget) : nullptr;
  const double scale = window ? window->ContentScale() : 1;
  // Indicators grow but never shrink: 13 pixels at scale 1.5 are 19.5, rounded to 20, while at 0.8
  // they stay 13.
  return scale > 1 ? static_cast<int>(std::lround(size * scale)) : size;
}

}  // namespace plotvane
