// A relation's proven pixels on a drawing surface: the pixels proven to
// hold it in the curve's color (an inequality's region in a light tint of
// it, so that the curves and the axes stay readable through it), the
// undecided ones in every other pixel of the color, a checker that never
// passes for a proven line.
#pragma once

#include "graph/drawing_surface.h"
#include "graph/relation_proof.h"

namespace plotvane {

struct RelationLook {
  Rgb color = kBlack;
  bool region = false;  // an inequality: shaded in the tint
};

// The color an inequality's region is shaded in: a quarter of `color` on
// white.
Rgb RegionTint(Rgb color);

// Draws `pixels` with their top-left pixel at unit (left, top).
void DrawRelationPixels(DrawingSurface& surface, const RelationPixels& pixels, int left, int top,
                        const RelationLook& look);

}  // namespace plotvane
