// The exported pictures of the graph: their sizes, which grow with the
// labels of the y limits, the recorded metafile, and the drawing of the
// 16-color bitmap.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "equations/session.h"
#include "graph/drawing_surface.h"

namespace plotvane {

// The label length n: the longer of the two y limit labels in characters,
// at least 2. Both pictures leave room for labels of this length.
int ExportLabelLength(const Session& session);

// The metafile's window: extent 18 * n + 560 by 588, origin 0, 0.
constexpr int kMetafileExtentHeight = 588;
constexpr int MetafileExtentWidth(int labelLength) { return 18 * labelLength + 560; }

// The bitmap: 9 * n + 266 pixels rounded down to a multiple of 8 (so its
// rows of 4-bit pixels need no filler bytes), by 286 pixels.
constexpr int kBitmapHeight = 286;
constexpr int BitmapWidth(int labelLength) { return (9 * labelLength + 266) / 8 * 8; }

// The font the metafile asks for: "fixedsys", 26 units high, modern family.
struct WmfFont;
WmfFont MetafileFont();

// The complete metafile file of the current graph: the font, the window
// and the drawing of the graph, for any program that plays metafiles.
std::vector<std::uint8_t> RecordGraphMetafile(Session& session);

// Draws the graph of the bitmap file onto a surface of BitmapWidth x
// kBitmapHeight pixels that is white and has the fixed-pitch font selected.
void DrawBitmapGraph(DrawingSurface& surface, Session& session);

// The BMP file of a bitmap drawing: `pixels` row by row from the top,
// `width` per row, each turned into the nearest of the 16 standard colors.
std::vector<std::uint8_t> BitmapFileFromPixels(const std::vector<Rgb>& pixels, int width, int height);

// The picture files the graph can be written as.
enum class GraphFileFormat { Bmp, Wmf, Png, Svg, Pdf };

// The format a file name asks for by its extension, in any case (".bmp",
// ".wmf", ".png", ".svg", ".pdf"); false for any other name.
bool GraphFileFormatOf(std::string_view path, GraphFileFormat& format);

}  // namespace plotvane
