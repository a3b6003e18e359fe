/*
 * Gives the inherited scroll bar logic a horizontal QSlider to drive.
 */
#include "platform/track_bar.h"

#include <QSlider>

namespace plotvane {

QAbstractSlider* TTrackBar::MakeBar(QWidget* parent) { return new QSlider(Qt::Horizontal, parent); }

}  // namespace plotvane
