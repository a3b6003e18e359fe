// Where the windows other than the main window open: the tool windows,
// the dialogs, the explanation of an input error and the message boxes.
// They were designed in plain pixels for a 640 x 480 screen; they grow with
// the main window's design scale so that they read as well as it does, and
// they keep clear of the controls a pupil types into and presses.
#pragma once

#include <vector>

#include "app/logic/design_scale.h"
#include "app/logic/window_layout.h"
#include "settings/button_slots.h"

namespace plotvane {

// A window designed as `design` (its position on a 640 x 480 screen, which
// its code writes against the real screen's edges, and its size) grown by
// `scale` on `screen`: the size times the scale, and its distance to the
// nearer edge of the screen, across and down, times the scale too.
ControlRect ScaleWindowRect(const ControlRect& design, double scale, const ControlRect& screen);

// What a window's frame adds around its client area (the title bar on top).
struct FrameMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// `wanted` moved inside `screen`; where it would then cover one of
// `keepClear` or any of `graph` (the graph's frame; none when empty), the
// place inside the screen that covers none of `keepClear` and the least of
// the graph (only its edge or empty space where it can), the nearest of
// those. Where there is no such place, it stays inside the screen.
ControlRect PlaceClearOf(const ControlRect& wanted, const std::vector<ControlRect>& keepClear,
                         const ControlRect& screen, const ControlRect& graph = {});

// A window designed as `design`, grown by `scale` where it fits the screen
// and finds a clear place at that size, else by the largest step of 1/8
// down to 1 at which it does (a tall dialog or a wide window on a 4:3
// screen), else as large as the screen holds and as clear as it can be.
// `design` and the place found are the frame's top left corner and the
// client area's size; the frame's margins are kept clear too.
struct WindowPlace {
  ControlRect rect;
  double scale = 1;
};
WindowPlace PlaceWindow(const ControlRect& design, double scale, const std::vector<ControlRect>& keepClear,
                        const ControlRect& screen, const FrameMargins& margins = {}, const ControlRect& graph = {});

// What a window must not cover in `layout`: the four fields, the Enter
// button, the formula buttons of the defined slots and the captions of the
// small fields where they are shown, moved by the main window's client area
// origin on the screen.
std::vector<ControlRect> ControlsToKeepClear(const MainWindowLayout& layout, const ButtonSlots& buttons,
                                             int originX, int originY);
// The graph's frame in `layout`, moved the same way.
ControlRect GraphFrameOnScreen(const MainWindowLayout& layout, int originX, int originY);

}  // namespace plotvane
