// The metafile export, read back record by record with a small reader of
// the format's own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "graph/axes.h"
#include "graph/export_pictures.h"
#include "graph/wmf_recorder.h"
#include "tests/core/session_fixture.h"

namespace plotvane::testing {
namespace {

// Record functions, written out here rather than taken from the recorder.
enum : std::uint16_t {
  kEof = 0x0000,
  kSelectObject = 0x012D,
  kSetTextAlign = 0x012E,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kCreatePen = 0x02FA,
  kCreateFont = 0x02FB,
  kPolyline = 0x0325,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kTextOut = 0x0521,
};

struct WmfRecord {
  std::uint32_t words = 0;
  std::uint16_t function = 0;
  std::vector<std::uint16_t> params;

  int Signed(std::size_t i) const { return static_cast<std::int16_t>(params.at(i)); }
  // Bytes of the parameters from word `from` on, as text.
  std::string Bytes(std::size_t from, std::size_t count) const {
    std::string s;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint16_t w = params.at(from + i / 2);
      s += static_cast<char>(i % 2 == 0 ? w & 0xFF : w >> 8);
    }
    return s;
  }
};

struct WmfFile {
  std::vector<std::uint16_t> header;
  std::vector<WmfRecord> records;
  std::string fault;  // empty when the file read cleanly

  std::uint32_t SizeInWords() const { return header[3] | std::uint32_t{header[4]} << 16; }
  std::uint32_t MaxRecord() const { return header[6] | std::uint32_t{header[7]} << 16; }
  std::vector<const WmfRecord*> All(std::uint16_t function) const {
    std::vector<const WmfRecord*> found;
    for (const WmfRecord& r : records)
      if (r.function == function) found.push_back(&r);
    return found;
  }
};

WmfFile ReadWmf(const std::vector<std::uint8_t>& bytes) {
  WmfFile file;
  if (bytes.size() % 2 != 0) file.fault = "odd number of bytes";
  std::vector<std::uint16_t> w(bytes.size() / 2);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = bytes[2 * i] | bytes[2 * i + 1] << 8;
  if (w.size() < 9) {
    file.fault = "no header";
    return file;
  }
  file.header.assign(w.begin(), w.begin() + 9);
  std::size_t at = 9;
  while (at < w.size()) {
    if (at + 3 > w.size()) {
      file.fault = "record cut short";
      return file;
    }
    WmfRecord r;
    r.words = w[at] | std::uint32_t{w[at + 1]} << 16;
    r.function = w[at + 2];
    if (r.words < 3 || at + r.words > w.size()) {
      file.fault = "bad record size at word " + std::to_string(at);
      return file;
    }
    r.params.assign(w.begin() + at + 3, w.begin() + at + r.words);
    file.records.push_back(r);
    at += r.words;
    if (r.function == kEof) break;
  }
  if (at != w.size()) file.fault = "bytes after the end record";
  if (file.records.empty() || file.records.back().function != kEof) file.fault = "no end record";
  return file;
}

class WmfExportTest : public SessionTest {
 protected:
  WmfFile Record() {
    bytes = RecordGraphMetafile(session);
    WmfFile file = ReadWmf(bytes);
    EXPECT_EQ(file.fault, "");
    return file;
  }
  std::vector<std::uint8_t> bytes;
};

TEST_F(WmfExportTest, HeaderCountsTheWordsTheLargestRecordAndTheObjects) {
  session.settings.currentColor = 2;
  Enter("y = x ^ 2");
  const WmfFile file = Record();
  ASSERT_EQ(file.fault, "");
  EXPECT_EQ(file.header[0], 2);  // a disk metafile
  EXPECT_EQ(file.header[1], 9);
  EXPECT_EQ(file.header[2], 0x0300);
  EXPECT_EQ(file.SizeInWords(), bytes.size() / 2);
  std::uint32_t largest = 0;
  for (const WmfRecord& r : file.records) largest = std::max(largest, r.words);
  EXPECT_EQ(file.MaxRecord(), largest);
  // Nothing is deleted, so every object made is still in the table: the
  // font and the pens (frame, curve).
  EXPECT_EQ(file.header[5], file.All(kCreateFont).size() + file.All(kCreatePen).size());
  EXPECT_EQ(file.header[5], 3);
  EXPECT_EQ(file.header[8], 0);
}

TEST_F(WmfExportTest, RecordsOnlyTheOperationsOfTheGraphInTheirOrder) {
  session.settings.currentColor = 2;
  Enter("y = x");
  session.equations.mark = PointMark{kMarkCurvePoint, 2.0, 2.0};
  const WmfFile file = Record();
  ASSERT_GE(file.records.size(), 8u);

  const WmfRecord& font = file.records[0];
  ASSERT_EQ(font.function, kCreateFont);
  EXPECT_EQ(font.Signed(0), 26);            // height
  EXPECT_EQ(font.Signed(1), 0);             // width
  EXPECT_EQ(font.Signed(4), 0);             // weight: any
  EXPECT_EQ(font.params[5], 0);             // not italic or underlined
  EXPECT_EQ(font.params[6], 0);             // not struck out, ANSI
  EXPECT_EQ(font.params[8] >> 8, 0x30);     // modern family
  EXPECT_EQ(font.Bytes(9, 9), std::string("fixedsys\0", 9));
  EXPECT_EQ(file.records[1].function, kSelectObject);
  EXPECT_EQ(file.records[1].params[0], 0);
  EXPECT_EQ(file.records[2].function, kSetWindowExt);
  EXPECT_EQ(file.records[2].params, (std::vector<std::uint16_t>{588, 614}));  // y first
  EXPECT_EQ(file.records[3].function, kSetWindowOrg);
  EXPECT_EQ(file.records[3].params, (std::vector<std::uint16_t>{0, 0}));
  EXPECT_EQ(file.records[4].function, kCreatePen);
  EXPECT_EQ(file.records[4].params, (std::vector<std::uint16_t>{0, 1, 0, 0, 0}));  // solid, 1, black
  EXPECT_EQ(file.records[5].function, kSelectObject);
  EXPECT_EQ(file.records[5].params[0], 1);

  // The frame: 6 + 20 * 3 units right of the edge, corners included.
  const WmfRecord& frame = file.records[6];
  ASSERT_EQ(frame.function, kRectangle);
  EXPECT_EQ(frame.params, (std::vector<std::uint16_t>{533, 567, 32, 66}));

  const std::vector<std::uint16_t> allowed = {kSelectObject, kSetTextAlign, kLineTo, kMoveTo, kCreatePen,
                                              kPolyline, kEllipse, kTextOut, kEof};
  for (std::size_t i = 7; i < file.records.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), file.records[i].function), allowed.end());
  }
  // Lines come as a move and a line.
  for (std::size_t i = 0; i < file.records.size(); ++i) {
    if (file.records[i].function == kLineTo) {
      EXPECT_EQ(file.records[i - 1].function, kMoveTo);
    }
  }

  // The texts with their alignment: right/top 2, right/bottom 10, left/top 0.
  std::vector<std::pair<int, std::string>> texts;
  int align = -1;
  for (const WmfRecord& r : file.records) {
    if (r.function == kSetTextAlign) align = r.params[0];
    if (r.function == kTextOut) texts.emplace_back(align, r.Bytes(1, r.params[0]));
  }
  const std::vector<std::pair<int, std::string>> wantTexts = {
      {2, "10"}, {10, "-10"}, {10, "Y"}, {2, "X    10"}, {0, "-10"}};
  EXPECT_EQ(texts, wantTexts);
  const WmfRecord& top = *file.All(kTextOut)[0];
  EXPECT_EQ(top.Signed(2), 32);  // y, then x: the top label ends 4 units left of the frame
  EXPECT_EQ(top.Signed(3), 62);

  // The curve in a red pen, along y = x: 25 units a unit, (0, 0) at (316, 282),
  // from the bottom-left corner to the top-right one.
  const auto pens = file.All(kCreatePen);
  ASSERT_EQ(pens.size(), 4u);  // frame, curve, mark, dotted guide lines
  EXPECT_EQ(pens[1]->params, (std::vector<std::uint16_t>{0, 1, 0, 0xFF, 0}));
  const auto curves = file.All(kPolyline);
  ASSERT_EQ(curves.size(), 2u);  // the curve, the guide lines
  const WmfRecord& curve = *curves[0];
  const int count = curve.params[0];
  ASSERT_GE(count, 2);
  ASSERT_EQ(curve.params.size(), 1u + 2 * count);
  for (int i = 0; i < count; ++i) EXPECT_EQ(curve.Signed(1 + 2 * i) + curve.Signed(2 + 2 * i), 316 + 282);
  EXPECT_EQ(curve.Signed(1), 66);
  EXPECT_EQ(curve.Signed(2 * count - 1), 566);

  // The mark at (2, 2): a circle of radius 4 around (366, 232), then the
  // dotted pen for its guide lines.
  const auto ellipses = file.All(kEllipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0]->params, (std::vector<std::uint16_t>{237, 371, 228, 362}));
  EXPECT_EQ(pens[3]->params[0], 2);  // dotted
}

TEST_F(WmfExportTest, TheLongerYLabelWidensTheWindowAndTheMargin) {
  struct Case {
    float yFrom, yTo;
    int labelLength, extentWidth, frameLeft;
  };
  const Case cases[] = {
      {-10, 10, 3, 614, 66},
      {0, 5, 2, 596, 46},  // "0" and "5": at least two characters
      {-1000, 1000, 5, 650, 106},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yTo);
    session.settings.axes.yFrom = c.yFrom;
    session.settings.axes.yTo = c.yTo;
    NormalizeAxes(session.settings.axes);
    EXPECT_EQ(ExportLabelLength(session), c.labelLength);
    const WmfFile file = Record();
    ASSERT_GE(file.records.size(), 7u);
    EXPECT_EQ(file.records[2].params[1], c.extentWidth);
    EXPECT_EQ(file.records[6].Signed(3), c.frameLeft);
  }
}

TEST(WmfRecorderTest, OddTextIsPaddedAndRecordsKeepTheirSizes) {
  WmfRecorder recorder;
  recorder.Text(5, 7, "abc", HorizontalAlign::Left, VerticalAlign::Top);
  const SurfacePoint points[3] = {{1, 2}, {3, 4}, {5, 6}};
  recorder.Polyline(points, 3);
  recorder.Polyline(points, 1);  // draws nothing
  const WmfFile file = ReadWmf(recorder.Finish());
  ASSERT_EQ(file.fault, "");
  ASSERT_EQ(file.records.size(), 4u);  // alignment, text, polyline, end
  EXPECT_EQ(file.records[0].function, kSetTextAlign);
  const WmfRecord& text = file.records[1];
  EXPECT_EQ(text.words, 3u + 1 + 2 + 2);
  EXPECT_EQ(text.Bytes(1, 4), std::string("abc\0", 4));
  EXPECT_EQ(text.Signed(3), 7);
  EXPECT_EQ(text.Signed(4), 5);
  EXPECT_EQ(file.records[2].params, (std::vector<std::uint16_t>{3, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(file.records[3].words, 3u);
  EXPECT_EQ(file.MaxRecord(), 3u + 7);
  EXPECT_EQ(file.header[5], 0);
}

// Another program's reader: Debian's libwmf converts our file to SVG.
TEST_F(WmfExportTest, AnotherProgramReadsTheFile) {
  if (std::system("command -v wmf2svg >/dev/null 2>&1") != 0) GTEST_SKIP() << "wmf2svg is not installed";
  session.settings.currentColor = 2;
  Enter("y = x ^ 2");
  bytes = RecordGraphMetafile(session);
  const std::string folder = ::testing::TempDir();
  const std::string wmf = folder + "/plotvane_graph_" + std::to_string(::getpid()) + ".wmf";
  const std::string svg = wmf + ".svg";
  std::ofstream(wmf, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ASSERT_EQ(std::system(("wmf2svg -o '" + svg + "' '" + wmf + "' >/dev/null 2>&1").c_str()), 0);
  std::stringstream read;
  read << std::ifstream(svg).rdbuf();
  const std::string text = read.str();
  std::remove(wmf.c_str());
  std::remove(svg.c_str());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  // The five labels as text, the frame as a rectangle, the curve as a red
  // polyline.
  int texts = 0;
  for (std::size_t at = text.find("<text"); at != std::string::npos; at = text.find("<text", at + 1)) ++texts;
  EXPECT_EQ(texts, 5);
  EXPECT_NE(text.find(">X    10</text>"), std::string::npos);
  EXPECT_NE(text.find("<rect"), std::string::npos);
  const std::size_t curve = text.find("<polyline");
  ASSERT_NE(curve, std::string::npos);
  const std::string polyline = text.substr(curve, text.find("/>", curve) - curve);
  EXPECT_NE(polyline.find("stroke:red"), std::string::npos);
}

}  // namespace
}  // namespace plotvane::testing
