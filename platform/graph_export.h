// The graph as picture files, drawn by the one drawing routine onto Qt's
// painters: the 16-color bitmap of its fixed size, and large pictures for
// worksheets and projectors as PNG, SVG and PDF. The metafile needs no
// painter; it comes from the core (RecordGraphMetafile).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "equations/analysis.h"
#include "graph/export_pictures.h"
#include "graph/graph_pictures.h"
#include "platform/offscreen_application.h"
#include "graph/plot.h"
#include "settings/atomic_file.h"

namespace plotvane {

using FileBytes = std::vector<std::uint8_t>;

// The bitmap file: the graph drawn on the Bitmap device into BitmapWidth x
// kBitmapHeight pixels on white with a fixed-pitch font, every pixel the
// nearest of the 16 standard colors.
FileBytes GraphBitmapBmp(Session& session);
// The same drawing as PNG, the picture the clipboard offers.
FileBytes GraphBitmapPng(Session& session);

// The large pictures: the graph as a printed page shows it (the Printer
// device, every curve in its color), its frame 1200 pixels wide, labels in
// the program's font and the equation texts under it when given. PNG is
// drawn antialiased; SVG holds paths and text, PDF is one vector page.
FileBytes GraphPng(Session& session, PrintedEquations printed = {});
FileBytes GraphSvg(Session& session, PrintedEquations printed = {});
FileBytes GraphPdf(Session& session, PrintedEquations printed = {});

FileBytes GraphFile(GraphFileFormat format, Session& session, PrintedEquations printed = {});

// The pictures for the core's export: on the window's application, or on
// an offscreen one made at the first drawing for the faces without windows.
class QtGraphPictures final : public GraphPictures {
 public:
  std::vector<std::uint8_t> Draw(GraphFileFormat format, Session& session, PrintedEquations printed) override;

 private:
  OffscreenApplication application_;
};

// Draws the picture and writes it whole through a temporary file.
FileWriteResult WriteGraphFile(const std::string& path, GraphFileFormat format, Session& session,
                               PrintedEquations printed = {});

}  // namespace plotvane
