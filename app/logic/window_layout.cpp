#include "app/logic/window_layout.h"

#include <algorithm>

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

MainWindowLayout WideLayout(int clientWidth, const DesignScale& s, int graphSize, int buttonCount) {
  MainWindowLayout l;
  l.scale = s;
  auto u = [&s](int v) { return s.Y(v); };  // square units: both ways as the height
  const int left = u(kGraphLeft), top = u(kGraphTop), side = u(graphSize);
  l.graphFrame = {left, top, left + side, top + side};
  l.graphAreaRight = l.graphFrame.right + u(kLabelRoom);
  l.graphAreaBottom = l.graphFrame.bottom + u(kGraphAreaBelowFrame);

  const int columnLeft = l.graphFrame.right + u(kColumnLeftOfFrame);
  const int columnWidth = clientWidth - u(kMargin) - columnLeft;
  const int gap = u(kColumnGap);
  // One block: the rows of buttons in use, then the two equation fields
  // across the column, the x and the y field side by side and the Enter
  // button; the block centred on the frame, so that no band is left empty
  // between the buttons and the fields.
  const int across = 2;
  const int rows = std::max(1, (std::clamp(buttonCount, 0, kButtonSlotCount) + across - 1) / across);
  const int fieldHeight = u(kFields[0].height);
  const int pitch = u(kRowPitch);
  const int buttonsHeight = (rows - 1) * u(kButtonPitch) + u(kButtonHeight);
  const int fieldsHeight = 2 * pitch + fieldHeight + gap + u(kEnterButton.height);
  const int blockHeight = buttonsHeight + 2 * gap + fieldsHeight;
  const int frameHeight = l.graphFrame.bottom - l.graphFrame.top;
  const int blockTop = l.graphFrame.top + std::max(0, (frameHeight - blockHeight) / 2);
  const int buttonWidth = (columnWidth - (across - 1) * gap) / across;
  for (int slot = 0; slot < kButtonSlotCount; ++slot) {
    l.formulaButtons[slot] = {columnLeft + (slot % across) * (buttonWidth + gap),
                              blockTop + (slot / across) * u(kButtonPitch), buttonWidth, u(kButtonHeight)};
  }
  const int valuesTop = blockTop + buttonsHeight + 2 * gap + 2 * pitch;
  const int enterTop = valuesTop + fieldHeight + gap;
  const int halfWidth = (columnWidth - gap) / 2;
  l.fields[0] = {columnLeft, valuesTop - 2 * pitch, columnWidth, fieldHeight};
  l.fields[1] = {columnLeft, valuesTop - pitch, columnWidth, fieldHeight};
  l.fields[2] = {columnLeft, valuesTop, halfWidth, fieldHeight};
  l.fields[3] = {columnLeft + columnWidth - halfWidth, valuesTop, halfWidth, fieldHeight};
  l.enterButton = {columnLeft + columnWidth - u(kEnterButton.width), enterTop, u(kEnterButton.width),
                   u(kEnterButton.height)};
  l.controlTextPixels = std::max(13, u(12));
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
                           ? WideLayout(clientWidth, s, wide, choices.buttonCount)
                           : DesignLayout(clientWidth, clientHeight);
  if (choices.valueCaptions) AddValueCaptions(l, s.Y(kCaptionWidth));
  return l;
}

}  // namespace plotvane
