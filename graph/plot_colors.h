// The colors of the graph.
#pragma once

#include <array>

#include "graph/drawing_surface.h"
#include "resources/calc_texts.h"
#include "resources/text_catalog.h"

namespace plotvane {

// The nine curve colors; a curve entry stores an index into it.
inline constexpr std::array<Rgb, 9> CurvePalette{{
    {0, 0, 0},        // black
    {128, 0, 0},      // dark red
    {255, 0, 0},      // red
    {255, 255, 0},    // yellow
    {0, 255, 0},      // green
    {0, 128, 0},      // dark green
    {0, 255, 255},    // cyan
    {0, 0, 255},      // blue
    {255, 0, 255},    // magenta
}};

// The same nine in the classroom's look, for a white frame under a
// projector and for pupils who see red and green alike: Paul Tol's and
// Okabe and Ito's colors, the light ones darkened to a CIE lightness of
// about 63, each in the place of the color it resembles.
inline constexpr std::array<Rgb, 9> ClassroomPalette{{
    {0, 0, 0},        // black
    {136, 34, 85},    // wine
    {238, 51, 119},   // rose red
    {163, 155, 41},   // dark yellow
    {67, 168, 151},   // teal
    {17, 119, 51},    // green
    {43, 163, 208},   // sky blue
    {51, 34, 136},    // indigo
    {170, 68, 153},   // purple
}};

// The name of curve color `index` (0 .. 8), as the user reads it: UTF-8
// from the catalog of texts.
inline const char* CurveColorName(int index) { return CatalogText(kTextFirstCurveColorName + index); }

// The color of the marked point by its kind: a point of a curve, a point on
// an axis, an intersection of two curves. Kind 0 (no mark) is never drawn.
inline constexpr std::array<Rgb, 5> MarkColors{{{0, 0, 0}, {0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {128, 0, 128}}};

// The light grey behind the graph on the screen.
inline constexpr Rgb BackgroundColor{192, 192, 192};
// The grid's lines at the ticks, darker at the long ticks.
inline constexpr Rgb kGridColor{222, 222, 222};
inline constexpr Rgb kGridMajorColor{176, 176, 176};

}  // namespace plotvane
