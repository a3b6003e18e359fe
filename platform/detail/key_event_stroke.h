// Turns a Qt key event into the key stroke that the accelerators match.
#pragma once

#include "platform/key_stroke.h"

class QKeyEvent;

namespace plotvane {

KeyStroke KeyStrokeFromEvent(const QKeyEvent& event);

}  // namespace plotvane
