// The pictures of the graph that need a painter (the bitmap and the large
// PNG, SVG and PDF pictures): the platform draws them, the program's
// faces hand the drawer to the core. The metafile the core records itself.
#pragma once

#include <cstdint>
#include <vector>

#include "equations/session.h"
#include "graph/export_pictures.h"
#include "graph/plot.h"

namespace plotvane {

class GraphPictures {
 public:
  virtual ~GraphPictures() = default;
  // The whole file of `format` (not Wmf); empty when nothing can be drawn.
  virtual std::vector<std::uint8_t> Draw(GraphFileFormat format, Session& session, PrintedEquations printed) = 0;
};

}  // namespace plotvane
