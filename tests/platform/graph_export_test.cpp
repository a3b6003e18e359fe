// The graph's picture files drawn by Qt: the 16-color bitmap read back
// pixel by pixel, the large PNG, the SVG's elements and the PDF's page.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "graph/bmp_file.h"
#include "platform/graph_export.h"
#include "tests/core/session_fixture.h"

namespace plotvane::testing {
namespace {

constexpr int kWhiteIndex = 15;
constexpr int kBlackIndex = 0;
constexpr int kRedIndex = 9;

// A 4-bit bitmap file read by the layout of its headers.
struct Bitmap {
  int width = 0, height = 0, bitsPerPixel = 0;
  std::uint32_t fileSize = 0;
  std::vector<std::uint8_t> file;

  static std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | std::uint32_t{b.at(at + 3)} << 24;
  }
  explicit Bitmap(std::vector<std::uint8_t> bytes) : file(std::move(bytes)) {
    fileSize = U32(file, 2);
    width = static_cast<int>(U32(file, 18));
    height = static_cast<int>(U32(file, 22));
    bitsPerPixel = file.at(28);
  }
  // The color index at column x of row y counted from the top.
  int At(int x, int y) const {
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);
    const std::uint8_t byte = file.at(118 + row * (width / 2) + x / 2);
    return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
  }
  Rgb Color(int index) const {
    const std::size_t at = 54 + 4 * static_cast<std::size_t>(index);
    return Rgb{file.at(at + 2), file.at(at + 1), file.at(at)};
  }
};

class GraphExportTest : public SessionTest {
 protected:
  GraphExportTest() { session.settings.currentColor = 2; }  // red
};

TEST_F(GraphExportTest, BitmapHasTheSizeOfItsLabelsAndItsCurveInThePaletteColor) {
  Enter("y = x ^ 2");
  const Bitmap bmp(GraphBitmapBmp(session));
  ASSERT_EQ(bmp.width, 288);
  ASSERT_EQ(bmp.height, 286);
  EXPECT_EQ(bmp.bitsPerPixel, 4);
  EXPECT_EQ(bmp.fileSize, 118u + 144 * 286);
  ASSERT_EQ(bmp.file.size(), bmp.fileSize);
  ASSERT_EQ(bmp.Color(kRedIndex), (Rgb{255, 0, 0}));
  ASSERT_EQ(bmp.Color(kWhiteIndex), kWhite);

  // The frame's top edge is the longest run of the top row, 9, that is not
  // white (the curve may cross it in red).
  constexpr int top = 9;
  int left = 0, right = -1;
  for (int x = 0, run = 0; x < bmp.width; ++x) {
    run = bmp.At(x, top) != kWhiteIndex ? run + 1 : 0;
    if (run > right - left + 1) {
      right = x;
      left = x - run + 1;
    }
  }
  ASSERT_GT(right - left, 200);
  const int bottom = top + (right - left);  // a square
  const int axisColumn = (left + right) / 2, axisRow = (top + bottom) / 2;
  EXPECT_EQ(bmp.At(left, (top + axisRow) / 2), kBlackIndex);
  EXPECT_EQ(bmp.At(axisColumn, (top + axisRow) / 2), kBlackIndex);
  EXPECT_EQ(bmp.At(left, bottom), kBlackIndex);
  EXPECT_EQ(bmp.At(1, 1), kWhiteIndex);

  // Every red pixel inside the clipping of the frame; the lowest at the origin.
  int redCount = 0, lowestRow = -1, lowestColumn = -1;
  for (int y = 0; y < bmp.height; ++y) {
    for (int x = 0; x < bmp.width; ++x) {
      if (bmp.At(x, y) != kRedIndex) continue;
      ++redCount;
      EXPECT_TRUE(x >= left && x < right && y >= top && y < bottom) << x << ", " << y;
      if (y > lowestRow) {
        lowestRow = y;
        lowestColumn = x;
      }
    }
  }
  EXPECT_GT(redCount, 100);
  EXPECT_NEAR(lowestRow, axisRow, 1);
  EXPECT_NEAR(lowestColumn, axisColumn, 2);
}

TEST_F(GraphExportTest, OneCharacterLabelsGiveTheNarrowestBitmap) {
  session.settings.axes.yFrom = 0;
  session.settings.axes.yTo = 5;
  NormalizeAxes(session.settings.axes);
  Enter("y = x");
  const Bitmap bmp(GraphBitmapBmp(session));
  EXPECT_EQ(bmp.width, 280);
  EXPECT_EQ(bmp.height, 286);
  EXPECT_EQ(bmp.fileSize, 118u + 140 * 286);
}

QImage ImageOf(const FileBytes& png) {
  return QImage::fromData(QByteArray(reinterpret_cast<const char*>(png.data()), static_cast<int>(png.size())),
                          "PNG");
}

// Red, or smoothed red on white.
bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 170 && qGreen(c) == qBlue(c); }

TEST_F(GraphExportTest, ClipboardPngIsTheBitmapDrawing) {
  Enter("y = x ^ 2");
  const QImage image = ImageOf(GraphBitmapPng(session));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 288);
  EXPECT_EQ(image.height(), 286);
  const Bitmap bmp(GraphBitmapBmp(session));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      ASSERT_EQ(bmp.Color(bmp.At(x, y)), (Rgb{static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
                                              static_cast<std::uint8_t>(qBlue(c))}))
          << x << ", " << y;
    }
  }
}

TEST_F(GraphExportTest, LargePngShowsFrameLabelsAndCurveAtProjectorSize) {
  Enter("y = x ^ 2");
  const QImage image = ImageOf(GraphPng(session));
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 1200);
  // A square frame with the labels left of it and under it.
  EXPECT_GT(image.width(), image.height() * 9 / 10);
  EXPECT_LT(image.width(), image.height() * 11 / 10);
  // The frame: a long dark column somewhere in the left fifth.
  int frameColumn = -1;
  for (int x = 0; x < image.width() / 5 && frameColumn < 0; ++x) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) dark += qGray(image.pixel(x, y)) < 128;
    if (dark > image.height() * 3 / 4) frameColumn = x;
  }
  EXPECT_GE(frameColumn, 0);
  // Dark label pixels left of the frame, red curve pixels right of it, and
  // grey levels between: the picture is smoothed.
  int labelPixels = 0, redPixels = 0, greyPixels = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (x < frameColumn - 2 && qGray(c) < 128) ++labelPixels;
      if (IsRed(c)) {
        ++redPixels;
        EXPECT_GT(x, frameColumn);
      }
      if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qGray(c) > 40 && qGray(c) < 215) ++greyPixels;
    }
  }
  EXPECT_GT(labelPixels, 100);
  EXPECT_GT(redPixels, 1000);  // a curve across more than 1000 rows
  EXPECT_GT(greyPixels, 100);
}

std::string TextOf(const FileBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(GraphExportTest, SvgIsVectorsAndText) {
  Enter("y = x ^ 2");
  const std::string svg = TextOf(GraphSvg(session));
  ASSERT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos);
  EXPECT_EQ(Occurrences(svg, "<text"), 5);
  for (const char* label : {">10</text>", ">-10</text>", ">Y</text>", ">X    10</text>"}) {
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  }
  EXPECT_NE(svg.find("<rect vector-effect"), std::string::npos);  // the frame
  // The curve: a polyline in a red group.
  const std::size_t red = svg.find("stroke=\"#ff0000\"");
  ASSERT_NE(red, std::string::npos);
  const std::size_t curve = svg.find("<polyline", red);
  ASSERT_NE(curve, std::string::npos);
  EXPECT_LT(curve, svg.find("</g>", red));
  EXPECT_GT(Occurrences(svg.substr(curve, svg.find("/>", curve) - curve), ","), 50);  // many points
}

TEST_F(GraphExportTest, PdfIsOneVectorPage) {
  Enter("y = x ^ 2");
  const std::string pdf = TextOf(GraphPdf(session));
  ASSERT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(Occurrences(pdf, "/Type /Page\n") + Occurrences(pdf, "/Type /Page\r") + Occurrences(pdf, "/Type /Page "),
            1);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
  EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos);
}

TEST_F(GraphExportTest, WriteGraphFileWritesTheFormatOfTheExtension) {
  Enter("y = x ^ 2");
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("plotvane_export_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const char* name : {"graph.wmf", "graph.bmp"}) {
    SCOPED_TRACE(name);
    const std::string path = (folder / name).string();
    GraphFileFormat format;
    ASSERT_TRUE(GraphFileFormatOf(path, format));
    ASSERT_TRUE(WriteGraphFile(path, format, session).Ok());
    std::stringstream read;
    read << std::ifstream(path, std::ios::binary).rdbuf();
    EXPECT_EQ(read.str(), TextOf(GraphFile(format, session)));
  }
  EXPECT_EQ(WriteGraphFile((folder / "missing" / "graph.png").string(), GraphFileFormat::Png, session).error,
            FileWriteError::CannotCreate);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace plotvane::testing
