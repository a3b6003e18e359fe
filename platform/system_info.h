// What the program asks of the system: the time since start-up and the screen size.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace plotvane {

// Milliseconds since the system started; wraps after about 49 days.
std::uint32_t TickCount();

// The size of the primary screen in pixels.
int ScreenWidth();
int ScreenHeight();

// The part of the primary screen that windows may take (without the
// desktop's panels), in screen pixels.
TRect AvailableScreenArea();

}  // namespace plotvane
