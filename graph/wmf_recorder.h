// A drawing surface that records a Windows metafile: the standard disk
// metafile of 16-bit records, without a placeable header, that word
// processors and drawing programs import as a scalable picture.
//
// Coordinates are logical units of the picture, scaled by the program that
// plays it through the window extent and origin recorded first. Each call
// becomes the records of the equivalent device-context operation:
//   SetPen           create a pen, select it (every call makes a new one)
//   SetFill          create a solid brush, select it (only when it changes)
//   Line             move to the start, line to the end
//   Polyline         one polyline record
//   Rectangle        rectangle; Ellipse: ellipse (see below for the box)
//   Text             text alignment (when it changes), text out
//   FillRect         background color, an opaque empty text in the box,
//                    background color back to white
//   SaveState/RestoreState  save / restore of the device context
//   SetTransparentText      background mode; SetClipRect: clip rectangle
// Objects are never deleted: a picture that is played selects each object
// it made, and the program playing it releases them afterwards.
//
// A metafile's rectangle and ellipse leave out the right and bottom edge of
// their box, so both are recorded with right and bottom one unit further
// out: played at one unit a pixel, they cover the same pixels as on any
// other surface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graph/drawing_surface.h"

namespace plotvane {

// A logical font as a metafile records it.
struct WmfFont {
  std::int16_t height = 0;  // cell height in logical units
  std::int16_t width = 0;   // 0: the font's own proportions
  std::int16_t escapement = 0;
  std::int16_t orientation = 0;
  std::int16_t weight = 0;  // 0: any weight
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charSet = 0;  // 0: ANSI
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;  // 0x30: modern family, default pitch
  std::string faceName;             // Windows-1252, at most 31 characters kept
};

class WmfRecorder final : public DrawingSurface {
 public:
  // Records the creation and selection of `font`; text is measured with it
  // from now on.
  void SelectFont(const WmfFont& font);
  void SetWindowOrigin(int x, int y);
  void SetWindowExtent(int width, int height);

  // The complete file: header, the records so far and the end record.
  std::vector<std::uint8_t> Finish() const;

  // A recording has no page and keeps every color.
  int PageWidth() const override { return 0; }
  int ColorCount() const override { return 1 << 24; }
  bool CanDrawStyledLines() const override { return true; }

  void SaveState() override;
  void RestoreState() override;
  void SetPen(const Pen& pen) override;
  void SetFill(Rgb color) override;
  void SetTransparentText() override;
  void SetClipRect(const SurfaceRect& rect) override;

  void Line(SurfacePoint from, SurfacePoint to) override;
  void Polyline(const SurfacePoint* points, int count) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void FillRect(const SurfaceRect& rect, Rgb color) override;

  // Nothing can be measured while recording: the estimate of a fixed-pitch
  // font of the selected height, characters half as wide as high.
  TextSize TextExtent(std::string_view text) const override;
  void Text(int x, int y, std::string_view text, HorizontalAlign h, VerticalAlign v) override;

 private:
  struct State {
    Rgb fill = kWhite;
    int textAlign = -1;  // -1: not recorded yet
  };

  // Starts a record of `function`; parameters follow with Word.
  void Begin(std::uint16_t function);
  void Word(int value);
  void Color(Rgb color);
  void End();
  void Record(std::uint16_t function, std::initializer_list<int> words);
  // An object takes the next free slot of the picture's object table.
  void SelectNewObject();

  std::vector<std::uint16_t> words_;  // all records, without header and end
  std::size_t recordStart_ = 0;
  std::uint32_t maxRecordWords_ = 3;  // the end record
  int objectCount_ = 0;
  int fontHeight_ = 16;
  State state_;
  std::vector<State> saved_;
};

}  // namespace plotvane
