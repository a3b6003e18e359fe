/*
 * Builds a complete bitmap file in memory from palette indices, and finds the palette index
 * nearest to a given color. EncodeBmp16 checks its sizes, then appends the two headers, the color
 * table and the packed rows to one vector, so the order of the writes is the file layout.
 * LittleEndian holds only a reference to that vector, so header numbers and single bytes can be
 * mixed freely.
 */
#include "graph/bmp_file.h"

#include <cstddef>

namespace plotvane {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 14 + 40 + 4 * 16 = 118 bytes come before the pixels.
constexpr std::uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * StandardColors16.size();

class LittleEndian {
 public:
  explicit LittleEndian(std::vector<std::uint8_t>& out) : out_(out) {}
  void U16(std::uint32_t v) {
    out_.push_back(static_cast<std::uint8_t>(v));
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }

 private:
  std::vector<std::uint8_t>& out_;
};

int SquaredDistance(Rgb a, Rgb b) {
  const int r = a.red - b.red, g = a.green - b.green, u = a.blue - b.blue;
  return r * r + g * g + u * u;
}

}  // namespace

int NearestStandardColor(Rgb color) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(StandardColors16.size()); ++i) {
    // The strict comparison keeps the lower index: (64, 0, 0) is 4096 from both black and dark red
    // and gives 0.
    if (SquaredDistance(color, StandardColors16[i]) < SquaredDistance(color, StandardColors16[best])) best = i;
  }
  return best;
}

std::vector<std::uint8_t> EncodeBmp16(const std::vector<std::uint8_t>& pixels, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  if (pixels.size() < w * h) return {};
  // Two pixels a byte rounded up, then up to a multiple of four: width 9 needs 5 bytes and takes
  // 8.
  const std::size_t rowBytes = ((w + 1) / 2 + 3) / 4 * 4;
  const std::size_t pixelBytes = rowBytes * h;

  std::vector<std::uint8_t> file;
  file.reserve(kPixelOffset + pixelBytes);
  LittleEndian out(file);
  file.push_back('B');
  file.push_back('M');
  out.U32(static_cast<std::uint32_t>(kPixelOffset + pixelBytes));
  out.U16(0);
  out.U16(0);
  out.U32(kPixelOffset);
  out.U32(kInfoHeaderSize);
  out.U32(static_cast<std::uint32_t>(width));
  out.U32(static_cast<std::uint32_t>(height));  // positive: the bottom row comes first
  out.U16(1);                                    // planes
  out.U16(4);                                    // bits per pixel
  out.U32(0);                                    // no compression
  out.U32(static_cast<std::uint32_t>(pixelBytes));
  out.U32(0);  // resolution unknown
  out.U32(0);
  out.U32(0);  // colors used: all the table
  out.U32(0);  // all colors important
  for (Rgb c : StandardColors16) {
    file.push_back(c.blue);
    file.push_back(c.green);
    file.push_back(c.red);
    file.push_back(0);
  }
  for (std::size_t row = h; row-- > 0;) {
    const std::uint8_t* line = pixels.data() + row * w;
    const std::size_t rowStart = file.size();
    for (std::size_t x = 0; x < w; x += 2) {
      const std::uint8_t left = line[x] & 0x0F;
      // An odd width leaves the last byte's low half zero instead of reading into the next row.
      const std::uint8_t right = x + 1 < w ? line[x + 1] & 0x0F : 0;
      file.push_back(static_cast<std::uint8_t>(left << 4 | right));
    }
    file.resize(rowStart + rowBytes, 0);
  }
  return file;
}

}  // namespace plotvane
