// The 16-color bitmap file: its headers, color table and pixel rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graph/axes.h"
#include "graph/bmp_file.h"
#include "graph/export_pictures.h"
#include "graph/plot_colors.h"
#include "tests/core/session_fixture.h"

namespace plotvane::testing {
namespace {

// Encodes small images and reads the file bytes back at fixed offsets, then checks the choice of
// colors and the width of the image. U32 and U16 put numbers together from single bytes, lowest
// first, so the checks do not depend on the machine's byte order, and at() throws if the file is
// too short. The top byte is made unsigned before its shift by 24, which in an int could reach the
// sign bit.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | std::uint32_t{b.at(at + 3)} << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

TEST(BmpFileTest, HeadersOfTheDefaultAxesBitmap) {
  const int width = BitmapWidth(3);  // labels "-10" and "10"
  ASSERT_EQ(width, 288);
  const std::vector<std::uint8_t> file =
      EncodeBmp16(std::vector<std::uint8_t>(width * kBitmapHeight, 15), width, kBitmapHeight);
  // Two pixels share a byte, so a row of 288 takes 144 bytes, already a multiple of four.
  const std::uint32_t pixelBytes = 144 * 286;
  // 118 bytes come before the pixels: 14 and 40 for the two headers and 16 * 4 for the color
  // table.
  ASSERT_EQ(file.size(), pixelBytes + 118);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32(file, 2), pixelBytes + 118);
  EXPECT_EQ(U32(file, 6), 0u);  // both reserved words
  EXPECT_EQ(U32(file, 10), 118u);
  EXPECT_EQ(U32(file, 14), 40u);
  EXPECT_EQ(U32(file, 18), 288u);
  EXPECT_EQ(U32(file, 22), 286u);
  EXPECT_EQ(U16(file, 26), 1);
  EXPECT_EQ(U16(file, 28), 4);
  EXPECT_EQ(U32(file, 30), 0u);
  EXPECT_EQ(U32(file, 34), pixelBytes);
  for (std::size_t at = 38; at < 54; at += 4) EXPECT_EQ(U32(file, at), 0u) << at;
  // The table is blue, green, red, 0; white fills every pixel byte twice.
  for (int i = 0; i < 16; ++i) {
    const Rgb c = StandardColors16[i];
    EXPECT_EQ(U32(file, 54 + 4 * i), std::uint32_t{c.blue} | c.green << 8 | std::uint32_t{c.red} << 16) << i;
  }
  EXPECT_EQ(file[118], 0xFF);
  EXPECT_EQ(file.back(), 0xFF);
}

TEST(BmpFileTest, BottomRowFirstLeftPixelHighAndRowsPaddedToFourBytes) {
  // Three pixels a row: two bytes of pixels and two filler bytes.
  const std::vector<std::uint8_t> pixels = {1, 2, 3,  // top
                                            15, 0, 9};
  const std::vector<std::uint8_t> file = EncodeBmp16(pixels, 3, 2);
  ASSERT_EQ(file.size(), 118u + 8);
  EXPECT_EQ(U32(file, 34), 8u);
  const std::vector<std::uint8_t> rows(file.begin() + 118, file.end());
  // The lower row 15, 0, 9 becomes F0 90 and the upper row 1, 2, 3 becomes 12 30. The third pixel
  // takes the high half of its byte and leaves the low half zero.
  EXPECT_EQ(rows, (std::vector<std::uint8_t>{0xF0, 0x90, 0, 0, 0x12, 0x30, 0, 0}));
  // Four by two needs eight pixels and only six are given; an empty result reports this, as it
  // does a width of 0.
  EXPECT_TRUE(EncodeBmp16(pixels, 4, 2).empty());  // too few pixels
  EXPECT_TRUE(EncodeBmp16({}, 0, 2).empty());
}

TEST(BmpFileTest, EveryGraphColorIsInTheTableAndOthersGoToTheNearest) {
  std::vector<Rgb> used(CurvePalette.begin(), CurvePalette.end());
  used.insert(used.end(), MarkColors.begin(), MarkColors.end());
  used.push_back(kWhite);
  // A color drawn in the graph must come back unchanged, not just close.
  for (Rgb c : used) EXPECT_EQ(StandardColors16[NearestStandardColor(c)], c);
  EXPECT_EQ(StandardColors16[NearestStandardColor({250, 10, 5})], (Rgb{255, 0, 0}));
  EXPECT_EQ(StandardColors16[NearestStandardColor({110, 120, 130})], (Rgb{128, 128, 128}));
  // 230 is 25 away from 255 but 38 away from 192, so this light gray turns white.
  EXPECT_EQ(StandardColors16[NearestStandardColor({230, 230, 230})], kWhite);
}

class BitmapSizeTest : public SessionTest {};

// The image grows with the y labels as the metafile does.
TEST_F(BitmapSizeTest, WidthFollowsTheLabelLength) {
  struct Case {
    float yFrom, yTo;
    int width;
  };
  for (const Case& c : {Case{-10, 10, 288}, Case{0, 5, 280}, Case{-1000, 1000, 304}}) {
    SCOPED_TRACE(c.yTo);
    session.settings.axes.yFrom = c.yFrom;
    session.settings.axes.yTo = c.yTo;
    NormalizeAxes(session.settings.axes);
    // Each further character adds 8 pixels: "-1000" is two longer than "-10", and 288 + 16 = 304.
    EXPECT_EQ(BitmapWidth(ExportLabelLength(session)), c.width);
  }
}

}  // namespace
}  // namespace plotvane::testing
