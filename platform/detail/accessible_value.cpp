/*
 * Lets assistive technology read and set marked sliders and scroll bars in the units of the
 * control that owns them. MarkAccessibleValue puts a property on the bar, and the factory answers
 * only for bars that carry it. The bar must be marked before Qt first asks for its interface,
 * because Qt keeps the one it gets. Every query asks the control afresh, so no value is stored
 * here.
 */
#include "platform/detail/accessible_value.h"

#include <cmath>

#include <QAbstractSlider>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QSlider>
#include <QVariant>

#include "platform/detail/window_access.h"
#include "platform/scroll_bar.h"
#include "platform/text_codec.h"

namespace plotvane {
namespace {

constexpr char kValueProperty[] = "plotvane_accessible_value";

class ValueAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  ValueAccessible(QAbstractSlider* bar, QAccessible::Role role) : QAccessibleWidget(bar, role) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast picks the right base before the pointer becomes void*: with two bases their
    // addresses differ.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text which) const override {
    if (which != QAccessible::Value) return QAccessibleWidget::text(which);
    const AccessibleValue v = Value();
    return v.text.empty() ? QString::number(v.value) : QStringFromWindows1252(v.text);
  }
  QVariant currentValue() const override { return Value().value; }
  QVariant maximumValue() const override { return Value().maximum; }
  QVariant minimumValue() const override { return Value().minimum; }
  QVariant minimumStepSize() const override { return Value().step; }
  // A reader that sets a value moves the thumb to it, as a drag does.
  void setCurrentValue(const QVariant& value) override {
    const AccessibleValue v = Value();
    // Written as a negation so that a NaN step is turned away along with zero and negative ones.
    if (!(v.step > 0)) return;
    // Whole steps above the minimum, counted from the bar's own minimum: with minimum -5, step 0.5
    // and a bar starting at 0, the value -3 gives position 4.
    Bar()->setValue(static_cast<int>(std::lround((value.toDouble() - v.minimum) / v.step)) + Bar()->minimum());
  }

 private:
  QAbstractSlider* Bar() const { return static_cast<QAbstractSlider*>(widget()); }
  AccessibleValue Value() const {
    const auto* control = dynamic_cast<const TScrollBar*>(WindowAccess::Owner(widget()));
    if (control) {
      if (const std::optional<AccessibleValue> v = control->ValueForReaders()) return *v;
    }
    // Without a value of its own, the thumb's position.
    return {static_cast<double>(Bar()->value()), static_cast<double>(Bar()->minimum()),
            static_cast<double>(Bar()->maximum()), static_cast<double>(Bar()->singleStep()), {}};
  }
};

}  // namespace

void MarkAccessibleValue(QObject* bar) { bar->setProperty(kValueProperty, true); }

QAccessibleInterface* AccessibleValueFactory(const QString&, QObject* object) {
  auto* bar = qobject_cast<QAbstractSlider*>(object);
  if (!bar || !bar->property(kValueProperty).toBool()) return nullptr;
  return new ValueAccessible(bar, qobject_cast<QSlider*>(bar) ? QAccessible::Slider : QAccessible::ScrollBar);
}

}  // namespace plotvane
