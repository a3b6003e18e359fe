/*
 * Turns the session's graph into picture data by calling DrawGraph with a fixed square for each
 * kind of picture. For the metafile, a WmfRecorder is given font and window, then receives the
 * drawing and hands back the bytes. The bitmap takes two calls: DrawBitmapGraph paints a surface,
 * and BitmapFileFromPixels later encodes the pixels the caller read from it.
 */
#include "graph/export_pictures.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "graph/bmp_file.h"
#include "graph/plot.h"
#include "graph/wmf_recorder.h"
#include "language/number_format.h"
#include "resources/string_table.h"

namespace plotvane {
namespace {

constexpr int kFaceNameText = 870;  // "fixedsys"
constexpr std::uint8_t kModernFamily = 0x30;

int LabelLength(double value, const Session& session) {
  char label[kNumberTextSize];
  FormatNumber(label, sizeof label, value, FormatKind::YAxisLabel, session.settings.numberFormat,
               session.settings.axes);
  return static_cast<int>(std::strlen(label));
}

}  // namespace

int ExportLabelLength(const Session& session) {
  const Axes& axes = session.settings.axes;
  // The floor of 2 holds for short labels: limits shown as "0" and "5" still count as 2, which
  // makes the metafile 18 * 2 + 560 = 596 units wide.
  return std::max({LabelLength(axes.yFrom, session), LabelLength(axes.yTo, session), 2});
}

WmfFont MetafileFont() {
  WmfFont font;
  font.height = 26;
  font.pitchAndFamily = kModernFamily;
  const char* face = StringText(kFaceNameText);
  font.faceName = face ? face : "";
  return font;
}

std::vector<std::uint8_t> RecordGraphMetafile(Session& session) {
  WmfRecorder recorder;
  recorder.SelectFont(MetafileFont());
  recorder.SetWindowExtent(MetafileExtentWidth(ExportLabelLength(session)), kMetafileExtentHeight);
  recorder.SetWindowOrigin(0, 0);
  GraphView view;  // only a Screen drawing writes to it
  // The arguments run left, right, bottom, top: a square of 500 by 500 units whose top edge is at
  // 32.
  DrawGraph(recorder, PlotDevice::Metafile, 0, 500, 532, 32, session, view);
  return recorder.Finish();
}

void DrawBitmapGraph(DrawingSurface& surface, Session& session) {
  GraphView view;
  DrawGraph(surface, PlotDevice::Bitmap, 0, 250, 259, 9, session, view);
}

std::vector<std::uint8_t> BitmapFileFromPixels(const std::vector<Rgb>& pixels, int width, int height) {
  std::vector<std::uint8_t> indices(pixels.size());
  std::transform(pixels.begin(), pixels.end(), indices.begin(),
                 [](Rgb c) { return static_cast<std::uint8_t>(NearestStandardColor(c)); });
  return EncodeBmp16(indices, width, height);
}

bool GraphFileFormatOf(std::string_view path, GraphFileFormat& format) {
  static constexpr std::pair<std::string_view, GraphFileFormat> kExtensions[] = {
      {".bmp", GraphFileFormat::Bmp}, {".wmf", GraphFileFormat::Wmf}, {".png", GraphFileFormat::Png},
      {".svg", GraphFileFormat::Svg}, {".pdf", GraphFileFormat::Pdf}};
  if (path.size() < 4) return false;
  // Just the last four characters count: "plot.BMP" gives ".bmp" once lowered, while "plot.jpeg"
  // gives "jpeg", matches nothing and leaves format untouched.
  std::string extension(path.substr(path.size() - 4));
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');  // whatever the locale
  }
  for (const auto& [name, kind] : kExtensions) {
    if (extension == name) {
      format = kind;
      return true;
    }
  }
  return false;
}

}  // namespace plotvane
