// Text that a window paints onto itself: on a transparent background, in the
// system's window-text color, with the window's font.
#pragma once

#include <string>

#include "platform/geometry.h"

class QPainter;

namespace plotvane {

// One line whose top left corner is at (x, y).
void DrawWindowText(QPainter& painter, int x, int y, const std::string& text);
// Wrapped at word boundaries into `box`, from its top left; "\n" breaks a
// line and "&" is an ordinary character.
void DrawWrappedText(QPainter& painter, const TRect& box, const std::string& text);

}  // namespace plotvane
