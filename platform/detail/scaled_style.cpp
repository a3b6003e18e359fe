#include "platform/detail/scaled_style.h"

#include <cmath>

#include <QStyleOption>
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
    // A slider's handle and groove, which the style draws at a fixed size.
    case PM_SliderLength:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
      break;
    default:
      return size;
  }
  // The style asks for some sizes without the widget (a slider's handle);
  // the option then still names the object it is drawn for.
  if (!widget && option) widget = qobject_cast<const QWidget*>(option->styleObject);
  const TWindow* window = widget ? TWindow::FromWidget(widget) : nullptr;
  const double scale = window ? window->ContentScale() : 1;
  return scale > 1 ? static_cast<int>(std::lround(size * scale)) : size;
}

}  // namespace plotvane
