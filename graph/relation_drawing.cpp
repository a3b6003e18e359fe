/*
 * Paints row by row: proven pixels as horizontal runs, undecided ones as single dots in a checker;
 * Empty pixels are left untouched.
 */
#include "graph/relation_drawing.h"

namespace plotvane {
namespace {

// Scales the distance to white, so 255 stays 255 and 0 becomes 255 - 63 = 192.
std::uint8_t Quarter(std::uint8_t c) { return static_cast<std::uint8_t>(255 - (255 - c) / 4); }

// The proven pixels of a row as runs, one fill each.
void DrawProvenRow(DrawingSurface& surface, const RelationPixels& pixels, int row, int left, int top, Rgb color) {
  for (int column = 0; column < pixels.width;) {
    if (pixels.At(column, row) != PixelProof::Holds) {
      ++column;
      continue;
    }
    // The end is exclusive: a run over columns 2 to 4 leaves start 2 and column 5.
    const int start = column;
    while (column < pixels.width && pixels.At(column, row) == PixelProof::Holds) ++column;
    surface.FillRect({left + start, top + row, left + column, top + row + 1}, color);
  }
}

void DrawUndecidedRow(DrawingSurface& surface, const RelationPixels& pixels, int row, int left, int top, Rgb color) {
  // Even rows start at 0, odd ones at 1, so dots of adjacent rows never line up.
  for (int column = row % 2; column < pixels.width; column += 2) {
    if (pixels.At(column, row) == PixelProof::Undecided)
      surface.FillRect({left + column, top + row, left + column + 1, top + row + 1}, color);
  }
}

}  // namespace

Rgb RegionTint(Rgb color) { return {Quarter(color.red), Quarter(color.green), Quarter(color.blue)}; }

void DrawRelationPixels(DrawingSurface& surface, const RelationPixels& pixels, int left, int top,
                        const RelationLook& look) {
  const Rgb proven = look.region ? RegionTint(look.color) : look.color;
  for (int row = 0; row < pixels.height; ++row) {
    DrawProvenRow(surface, pixels, row, left, top, proven);
    DrawUndecidedRow(surface, pixels, row, left, top, look.color);
  }
}

}  // namespace plotvane
