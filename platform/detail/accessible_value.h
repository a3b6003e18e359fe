// What assistive technology reads from a scroll bar or slider of the
// program: the number the control stands for (a slider's letter value, the
// limit beside a pair of arrows), not the position of its thumb.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace plotvane {

// The accessibility factory for the program's scroll bars and sliders;
// installed while the application lives.
QAccessibleInterface* AccessibleValueFactory(const QString& className, QObject* object);

// Marks a freshly made bar so that the factory answers for it.
void MarkAccessibleValue(QObject* bar);

}  // namespace plotvane
