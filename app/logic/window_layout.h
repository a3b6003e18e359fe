// Where the main window puts its graph and its controls in a client area.
// On a screen up to a little wider than 4:3 this is the 640 x 480 design
// layout scaled to the largest 4:3 rectangle, with the controls right of
// the graph moved out to the right edge and the equation fields stretched
// to meet them; on a screen taller than 4:3 the graph grows into the
// height below it a little and the controls under it move down. On a wide
// screen the graph takes the window's height and the controls form one
// column to its right, centred on the graph's height: the rows of formula
// buttons in use (two abreast), then the four fields and the Enter button.
// While the Sliders or the Table window is open, the layout is the wide
// one on every screen: the graph gives up as much of its square as the
// lesson windows need in the column beside it, below the controls.
#pragma once

#include <array>

#include "app/logic/design_scale.h"
#include "graph/drawing_surface.h"
#include "settings/button_slots.h"

namespace plotvane {

struct ControlRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The windows of a lesson that stand beside the graph while they are open
// rather than over it: each one's client size in its own units (drawn at
// scale 1), and how low the one that can shrink may go. 0 wide: closed.
struct DockedWindow {
  int width = 0;
  int height = 0;
  int leastHeight = 0;  // the height it may shrink to (its own, if 0)
};
struct DockRequest {
  DockedWindow sliders;
  DockedWindow table;  // below the Sliders window, taking the height left
  int frameAcross = 0;  // what the system's frame adds around a window
  int frameDown = 0;
  bool Any() const { return sliders.width > 0 || table.width > 0; }
};

struct MainWindowLayout {
  DesignScale scale;
  SurfaceRect graphFrame;  // the square the graph is drawn in (right and bottom are its far edges)
  int graphAreaRight = 0;  // the grey area behind the graph ends here
  int graphAreaBottom = 0;
  ControlRect enterButton;
  std::array<ControlRect, 4> fields;  // equation field 1, 2, the x field, the y field
  std::array<ControlRect, kButtonSlotCount> formulaButtons;
  // The captions "x" and "y" left of the small fields, in the classroom's
  // look (0 wide in the program's own).
  std::array<ControlRect, 2> valueCaptions{};
  // The text of the fields and buttons, in pixels: half a field's height,
  // so that it can be read on a projector (never below the usual 13).
  int controlTextPixels = 13;
  // Where the docked windows stand, in client pixels: each one's frame's
  // top left corner and its client area's size (0 wide when closed), and
  // how much larger than their own units their content is drawn.
  ControlRect slidersDock{};
  ControlRect tableDock{};
  double dockScale = 1;
};

// What the layout depends on besides the client area.
struct LayoutChoices {
  int buttonCount = kButtonSlotCount;  // the formula buttons defined
  bool valueCaptions = false;          // room for "x" and "y" at the small fields
  // The lesson windows open now: the graph's square makes room for them
  // in a column at its right, under the controls, so that they cover
  // none of it.
  DockRequest dock;
};

MainWindowLayout LayOutMainWindow(int clientWidth, int clientHeight, const LayoutChoices& choices = {});

// Where a box of width x height goes next to `field` on a screen of
// screenWidth x screenHeight (all in screen pixels): just above it with the
// same left edge, or below it where there is no room above, always on the
// screen. The explanation window of an input error opens there.
ControlRect PlaceNextTo(const ControlRect& field, int width, int height, int screenWidth, int screenHeight);

}  // namespace plotvane
