#include "app/logic/window_layout.h"

#include <algorithm>
#include <cmath>

namespace plotvane {
namespace {

// The design layout, in units of the 640 x 480 space.
constexpr int kGraphLeft = 60, kGraphTop = 6, kGraphSize = 320;
constexpr int kGraphAreaRight = 485;  // room right of the frame for the "X  10" label
constexpr int kGraphAreaBelowFrame = 20;
constexpr int kMargin = 18;
constexpr ControlRect kEnterButton{490, 344, 102, 23};
constexpr ControlRect kFields[4] = {{18, 376, 428, 24}, {18, 404, 428, 24}, {476, 376, 126, 24}, {476, 404, 126, 24}};
constexpr int kButtonX = 490, kButtonTop = 30, kButtonPitch = 36, kButtonWidth = 102, kButtonHeight = 23;

// The wide layout: the tallest graph whose labels still fit under it, and
// the narrowest column beside it that holds the fields.
constexpr int kWideGraphSize = 440;
constexpr int kColumnWidth = 250;
constexpr int kColumnGap = 12;
constexpr int kRowPitch = 28;  // of the fields, as in the design
// Right of the frame: room for a frame pushed right by long labels.
constexpr int kLabelRoom = 60;
constexpr int kColumnLeftOfFrame = kLabelRoom + 5;
// The captions of the small fields: a letter and a little room around it.
constexpr int kCaptionWidth = 16;

// Makes room for the caption left of each small field, its line of text
// level with the field's.
void AddValueCaptions(MainWindowLayout& l, int captionWidth) {
  const int line = l.controlTextPixels * 5 / 4;
  for (int i = 0; i < 2; ++i) {
    ControlRect& field = l.fields[2 + i];
    l.valueCaptions[i] = {field.x, field.y + std::max(0, (field.height - line) / 2), captionWidth,
                          std::min(line, field.height)};
    field.x += captionWidth;
    field.width -= captionWidth;
  }
}

MainWindowLayout DesignLayout(int clientWidth, int clientHeight) {
  MainWindowLayout l;
  const DesignScale& s = l.scale = DesignScale(clientWidth, clientHeight);
  auto scaled = [&s](const ControlRect& r, int shift) {
    return ControlRect{s.X(r.x) + shift, s.Y(r.y), s.X(r.width), s.Y(r.height)};
  };
  // What the 4:3 rectangle leaves at the right goes to the controls there;
  // what it leaves below, to the graph (as far as the labels' room to its
  // right allows) and to the controls under it.
  const int extra = std::max(0, clientWidth - s.width());
  const int below = std::max(0, clientHeight - s.height());
  const int grow = std::min(below, s.X(kLabelRoom));
  const int left = s.X(kGraphLeft), top = s.Y(kGraphTop);
  const int side = s.X(kGraphSize) + grow;
  l.graphFrame = {left, top, left + side, top + side};
  l.graphAreaRight = std::min(s.X(kGraphAreaRight) + grow, s.TruncX(kButtonX) + extra);
  l.graphAreaBottom = l.graphFrame.bottom + s.Y(kGraphAreaBelowFrame);
  l.enterButton = scaled(kEnterButton, extra);
  for (int i = 0; i < 4; ++i) l.fields[i] = scaled(kFields[i], i < 2 ? 0 : extra);
  l.enterButton.y += below;
  for (ControlRect& field : l.fields) field.y += below;
  l.fields[0].width += extra;
  l.fields[1].width += extra;
  for (int slot = 0; slot < kButtonSlotCount; ++slot) {
    l.formulaButtons[slot] = {s.TruncX(kButtonX) + extra, slot * s.TruncY(kButtonPitch) + s.TruncY(kButtonTop),
                              s.TruncX(kButtonWidth), s.TruncY(kButtonHeight)};
  }
  l.controlTextPixels = std::max(13, s.Y(12));
  return l;
}

// Whether the client area is wide enough for a graph of the design size
// with the column beside it, and how tall a graph it then takes.
int WideGraphSize(const DesignScale& s, int clientWidth) {
  const int unitsAcross = static_cast<int>(static_cast<long long>(clientWidth) * kDesignHeight / s.height());
  return std::min(kWideGraphSize, unitsAcross - kGraphLeft - kColumnLeftOfFrame - kColumnWidth - kMargin);
}

// The height of the controls' block for `buttonCount` formula buttons,
// `across` of them abreast.
int BlockHeight(const DesignScale& s, int buttonCount, int across) {
  const int rows = std::max(1, (std::clamp(buttonCount, 0, kButtonSlotCount) + across - 1) / across);
  const int buttonsHeight = (rows - 1) * s.Y(kButtonPitch) + s.Y(kButtonHeight);
  const int fieldsHeight = 2 * s.Y(kRowPitch) + s.Y(kFields[0].height) + s.Y(kColumnGap) + s.Y(kEnterButton.height);
  return buttonsHeight + 2 * s.Y(kColumnGap) + fieldsHeight;
}

// One block of controls at (left, top), `width` across: the rows of buttons
// in use (`across` abreast), then the two equation fields across it, the x
// and the y field side by side and the Enter button.
void PlaceBlock(MainWindowLayout& l, const DesignScale& s, int left, int top, int width, int buttonCount,
                int across) {
  auto u = [&s](int v) { return s.Y(v); };  // square units: both ways as the height
  const int rows = std::max(1, (std::clamp(buttonCount, 0, kButtonSlotCount) + across - 1) / across);
  const int gap = u(kColumnGap);
  const int fieldHeight = u(kFields[0].height);
  const int pitch = u(kRowPitch);
  const int buttonsHeight = (rows - 1) * u(kButtonPitch) + u(kButtonHeight);
  const int buttonWidth = (width - (across - 1) * gap) / across;
  for (int slot = 0; slot < kButtonSlotCount; ++slot) {
    l.formulaButtons[slot] = {left + (slot % across) * (buttonWidth + gap), top + (slot / across) * u(kButtonPitch),
                              buttonWidth, u(kButtonHeight)};
  }
  const int valuesTop = top + buttonsHeight + 2 * gap + 2 * pitch;
  const int enterTop = valuesTop + fieldHeight + gap;
  const int halfWidth = (width - gap) / 2;
  l.fields[0] = {left, valuesTop - 2 * pitch, width, fieldHeight};
  l.fields[1] = {left, valuesTop - pitch, width, fieldHeight};
  l.fields[2] = {left, valuesTop, halfWidth, fieldHeight};
  l.fields[3] = {left + width - halfWidth, valuesTop, halfWidth, fieldHeight};
  l.enterButton = {left + width - u(kEnterButton.width), enterTop, u(kEnterButton.width), u(kEnterButton.height)};
  l.controlTextPixels = std::max(13, u(12));
}

// The graph of `side` pixels at the left.
MainWindowLayout GraphAtLeft(const DesignScale& s, int side) {
  MainWindowLayout l;
  l.scale = s;
  const int left = s.Y(kGraphLeft), top = s.Y(kGraphTop);
  l.graphFrame = {left, top, left + side, top + side};
  l.graphAreaRight = l.graphFrame.right + s.Y(kLabelRoom);
  l.graphAreaBottom = l.graphFrame.bottom + s.Y(kGraphAreaBelowFrame);
  return l;
}

// The graph of `side` pixels at the left, the controls in one column to
// its right, centred on the graph's height so that no band is left empty
// between the buttons and the fields.
MainWindowLayout WideLayout(int clientWidth, const DesignScale& s, int side, int buttonCount) {
  MainWindowLayout l = GraphAtLeft(s, side);
  const int columnLeft = l.graphFrame.right + s.Y(kColumnLeftOfFrame);
  const int frameHeight = l.graphFrame.bottom - l.graphFrame.top;
  const int blockTop = l.graphFrame.top + std::max(0, (frameHeight - BlockHeight(s, buttonCount, 2)) / 2);
  PlaceBlock(l, s, columnLeft, blockTop, clientWidth - s.Y(kMargin) - columnLeft, buttonCount, 2);
  return l;
}

int Scaled(int v, double scale) { return static_cast<int>(std::lround(v * scale)); }

// The column of the controls is never narrower than this, docked or not.
constexpr int kLeastColumnWidth = 200;
// The lesson windows are drawn at this part of the other windows' scale:
// large enough to read from the back of the room, small enough to leave
// the graph most of the screen. Where that does not fit the column's
// height, smaller by steps down to their own size.
constexpr double kDockShare = 2.0 / 3;
constexpr double kDockScaleStep = 0.125;

// The graph as large as the lesson windows leave it, they in a column at
// its right, the Sliders above the Table. The controls stand under the
// graph where the screen is tall enough for them there (5:4, 4:3), else
// at the top of the column, above the lesson windows.
MainWindowLayout DockedLayout(int clientWidth, int clientHeight, const LayoutChoices& choices) {
  const DockRequest& d = choices.dock;
  const DesignScale undocked(clientWidth, clientHeight);
  // Units of the client area's height, as the wide layout has them.
  const DesignScale s(std::max(clientWidth, clientHeight * 4 / 3 + 1), clientHeight);
  const int width = std::max(d.sliders.width, d.table.width);
  const int gap = s.Y(kColumnGap), margin = s.Y(kMargin);
  const int bottom = clientHeight - margin;
  // Four buttons abreast: the lesson windows need the column's height.
  constexpr int kAcross = 4;
  const int block = BlockHeight(s, choices.buttonCount, kAcross);
  MainWindowLayout l;
  double scale = std::max(1.0, WindowScaleFor(undocked) * kDockShare);
  for (;; scale = std::max(1.0, scale - kDockScaleStep)) {
    const int column = std::max(Scaled(width, scale) + d.frameAcross, s.Y(kLeastColumnWidth));
    const int room = clientWidth - s.Y(kGraphLeft) - s.Y(kColumnLeftOfFrame) - column - margin;
    const int side = std::max(0, std::min(s.Y(kWideGraphSize), room));
    l = GraphAtLeft(s, side);
    const int columnLeft = l.graphFrame.right + s.Y(kColumnLeftOfFrame);
    const int columnWidth = clientWidth - margin - columnLeft;
    int top = l.graphFrame.top;
    if (l.graphAreaBottom + gap + block <= bottom) {
      PlaceBlock(l, s, margin, l.graphAreaBottom + gap, l.graphAreaRight - margin, choices.buttonCount, kAcross);
    } else {
      PlaceBlock(l, s, columnLeft, top, columnWidth, choices.buttonCount, kAcross);
      top += block + gap;
    }
    const int slidersFrame = d.sliders.width > 0 ? Scaled(d.sliders.height, scale) + d.frameDown + gap : 0;
    const int least = d.table.leastHeight > 0 ? d.table.leastHeight : d.table.height;
    const int tableFrame = d.table.width > 0 ? Scaled(least, scale) + d.frameDown : 0;
    l.slidersDock = d.sliders.width > 0
                        ? ControlRect{columnLeft, top, Scaled(d.sliders.width, scale), Scaled(d.sliders.height, scale)}
                        : ControlRect{};
    if (d.table.width > 0) {
      // Where even the smallest scale leaves too little room, the Table
      // stays on the screen over the Sliders window's lower rows.
      const int leastPixels = Scaled(least, scale);
      const int tableTop = std::min(top + slidersFrame, bottom - d.frameDown - leastPixels);
      const int wanted = Scaled(std::max(d.table.height, least), scale);
      l.tableDock = {columnLeft, tableTop, std::max(columnWidth - d.frameAcross, Scaled(d.table.width, scale)),
                     std::max(leastPixels, std::min(wanted, bottom - tableTop - d.frameDown))};
    }
    if (top + slidersFrame + tableFrame <= bottom || scale <= 1) break;
  }
  l.scale = undocked;  // the other windows keep their size
  l.dockScale = scale;
  return l;
}

}  // namespace

ControlRect PlaceNextTo(const ControlRect& field, int width, int height, int screenWidth, int screenHeight) {
  constexpr int kGap = 8;
  const bool roomAbove = field.y - kGap - height >= 0;
  int y = roomAbove ? field.y - kGap - height : field.y + field.height + kGap;
  y = std::clamp(y, 0, std::max(0, screenHeight - height));
  const int x = std::clamp(field.x, 0, std::max(0, screenWidth - width));
  return ControlRect{x, y, width, height};
}

MainWindowLayout LayOutMainWindow(int clientWidth, int clientHeight, const LayoutChoices& choices) {
  const DesignScale s(clientWidth, clientHeight);
  const int wide = WideGraphSize(s, clientWidth);
  MainWindowLayout l = s.height() == clientHeight && wide >= kGraphSize
                           ? WideLayout(clientWidth, s, s.Y(wide), choices.buttonCount)
                           : DesignLayout(clientWidth, clientHeight);
  // A screen too narrow for a column beside a graph of half its size
  // keeps its layout: the lesson windows open over the graph there.
  if (choices.dock.Any()) {
    MainWindowLayout docked = DockedLayout(clientWidth, clientHeight, choices);
    const int side = l.graphFrame.right - l.graphFrame.left;
    if (2 * (docked.graphFrame.right - docked.graphFrame.left) >= side) l = docked;
  }
  if (choices.valueCaptions) AddValueCaptions(l, s.Y(kCaptionWidth));
  return l;
}

}  // namespace plotvane
