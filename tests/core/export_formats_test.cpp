// The picture formats chosen by file name, and the extent a picture is
// sized by.
#include <gtest/gtest.h>

#include <string>

#include "graph/export_pictures.h"
#include "graph/extent_surface.h"
#include "graph/recording_surface.h"

namespace plotvane {
namespace {

TEST(GraphFileFormatTest, TheExtensionChoosesInAnyCase) {
  struct Case {
    const char* path;
    bool known;
    GraphFileFormat format;
  };
  const Case cases[] = {
      {"GRAPH.BMP", true, GraphFileFormat::Bmp},     {"/tmp/a.Wmf", true, GraphFileFormat::Wmf},
      {"sheet.png", true, GraphFileFormat::Png},     {"x.svg", true, GraphFileFormat::Svg},
      {"dir.pdf/y.PDF", true, GraphFileFormat::Pdf}, {"graph.txt", false, GraphFileFormat::Bmp},
      {"bmp", false, GraphFileFormat::Bmp},          {"graph.bmp.gz", false, GraphFileFormat::Bmp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    GraphFileFormat format = GraphFileFormat::Bmp;
    EXPECT_EQ(GraphFileFormatOf(c.path, format), c.known);
    if (c.known) {
      EXPECT_EQ(format, c.format);
    }
  }
}

TEST(ExtentSurfaceTest, CoversWhatIsDrawnInsideTheClipAndAnswersAsAFullColorPage) {
  RecordingSurface inner;  // characters 8 x 16
  inner.pageWidth = 100;
  inner.colorCount = 2;
  ExtentSurface extent(inner);
  EXPECT_TRUE(extent.Empty());
  EXPECT_EQ(extent.PageWidth(), 0);
  EXPECT_GT(extent.ColorCount(), 2);

  extent.Rectangle(10, 20, 30, 40);  // both corners included
  EXPECT_FALSE(extent.Empty());
  EXPECT_EQ(extent.Extent().left, 10);
  EXPECT_EQ(extent.Extent().right, 31);
  EXPECT_EQ(extent.Extent().bottom, 41);

  extent.Text(10, 50, "abc", HorizontalAlign::Right, VerticalAlign::Bottom);  // 24 x 16 ending at (10, 50)
  EXPECT_EQ(extent.Extent().left, -14);
  EXPECT_EQ(extent.Extent().top, 20);

  extent.SaveState();
  extent.SetClipRect({10, 20, 31, 41});
  const SurfacePoint far[2] = {{20, 30}, {5000, -5000}};
  extent.Polyline(far, 2);  // clipped to the rectangle drawn before
  extent.RestoreState();
  EXPECT_EQ(extent.Extent().right, 31);
  EXPECT_EQ(extent.Extent().top, 20);
  extent.Line({0, 0}, {1, 1});  // the clip is gone again
  EXPECT_EQ(extent.Extent().top, 0);
  // Everything reached the surface behind.
  EXPECT_EQ(inner.Count(RecordingSurface::Op::Polyline), 1);
  EXPECT_EQ(inner.Count(RecordingSurface::Op::Text), 1);
}

}  // namespace
}  // namespace plotvane
