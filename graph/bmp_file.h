// The 16-color bitmap file: a 4-bit device-independent bitmap with the
// colors of a standard 16-color display.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "graph/drawing_surface.h"

namespace plotvane {

// The color table of the file, in the order of a 16-color display's
// palette; it holds every color the graph draws with.
inline constexpr std::array<Rgb, 16> StandardColors16{{
    {0, 0, 0},        // black
    {128, 0, 0},      // dark red
    {0, 128, 0},      // dark green
    {128, 128, 0},    // olive
    {0, 0, 128},      // navy
    {128, 0, 128},    // purple
    {0, 128, 128},    // teal
    {192, 192, 192},  // light grey
    {128, 128, 128},  // grey
    {255, 0, 0},      // red
    {0, 255, 0},      // green
    {255, 255, 0},    // yellow
    {0, 0, 255},      // blue
    {255, 0, 255},    // magenta
    {0, 255, 255},    // cyan
    {255, 255, 255},  // white
}};

// The index of the table color closest to `color` (least squared distance
// of red, green and blue; the lower index on a tie).
int NearestStandardColor(Rgb color);

// The whole file of a width x height image whose pixels are indices into
// StandardColors16, given row by row from the top, `width` per row. Rows are
// stored bottom first, two pixels a byte with the left one in the high
// four bits, each padded to four bytes (no padding when width is a multiple
// of 8). Returns an empty vector when the sizes are not positive or the
// pixels are too few.
std::vector<std::uint8_t> EncodeBmp16(const std::vector<std::uint8_t>& pixels, int width, int height);

}  // namespace plotvane
