// The main window paints the graph: the curve in its color where the
// mapping puts it, and after an input error the frame without a curve.
#include <QImage>

#include "graph/plot_colors.h"
#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

class GraphPaintTest : public MainWindowTest {
 protected:
  QImage Render() {
    Settle();
    QWidget* client = Window().Widget();
    return client->grab().toImage();
  }
  // The pixel of the client area, which starts below the menu bar.
  QRgb At(const QImage& image, int x, int y) {
    const QPoint origin = Window().Edit(kEquationField1).Widget()->parentWidget()->mapTo(Window().Widget(), QPoint(0, 0));
    return image.pixel(origin.x() + x, origin.y() + y);
  }
  static QRgb ToQRgb(Rgb c) { return qRgb(c.red, c.green, c.blue); }
  // Whether the color appears within one pixel of (x, y).
  bool NearColor(const QImage& image, int x, int y, QRgb color) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (At(image, x + dx, y + dy) == color) return true;
    return false;
  }
};

TEST_F(GraphPaintTest, TheParabolaIsWhereTheMappingPutsIt) {
  State().settings.currentColor = 7;  // blue, unlike the black frame and axes
  Type("y = x ^ 2");
  Press(Qt::Key_Return);
  const QImage image = Render();
  const PlotFrame& frame = app.State().graph.plotFrame;
  const Axes& axes = State().settings.axes;
  ASSERT_GT(frame.frameRight, frame.frameLeft);
  const QRgb blue = ToQRgb(CurvePalette[7]);
  int found = 0;
  for (double x : {-2.5, -1.5, 0.5, 1.0, 2.0, 2.8}) {
    const int column = ColumnOf(frame, axes, x);
    const int row = RowOf(frame, axes, x * x);
    SCOPED_TRACE(x);
    EXPECT_TRUE(NearColor(image, column, row, blue));
    EXPECT_FALSE(NearColor(image, column, RowOf(frame, axes, x * x + 3), blue));  // nothing above it
    ++found;
  }
  EXPECT_EQ(found, 6);
  // The frame is drawn in black and the inside is white.
  EXPECT_EQ(At(image, frame.frameLeft, (frame.frameTop + frame.frameBottom) / 2), qRgb(0, 0, 0));
  EXPECT_EQ(At(image, ColumnOf(frame, axes, 7.3), RowOf(frame, axes, -6.7)), qRgb(255, 255, 255));
  EXPECT_EQ(At(image, 2, 2), ToQRgb(BackgroundColor));
}

TEST_F(GraphPaintTest, AfterAnInputErrorTheFrameStaysAndNoCurve) {
  State().settings.currentColor = 7;
  Type("y = x ^ 2");
  Press(Qt::Key_Return);
  Window().Edit(kEquationField1).SetFocus();
  Window().Edit(kEquationField1).TEdit::SetSelection(0, -1);
  Type("y = x ^ 2 3");
  Press(Qt::Key_Return);
  ASSERT_NE(Window().ErrorWindow(), nullptr);
  const QImage image = Render();
  const PlotFrame& frame = app.State().graph.plotFrame;
  int blue = 0;
  for (int y = frame.frameTop; y <= frame.frameBottom; ++y)
    for (int x = frame.frameLeft; x <= frame.frameRight; ++x)
      if (At(image, x, y) == ToQRgb(CurvePalette[7])) ++blue;
  EXPECT_EQ(blue, 0);
  EXPECT_EQ(At(image, frame.frameLeft, (frame.frameTop + frame.frameBottom) / 2), qRgb(0, 0, 0));
  // The limit labels are there: dark pixels left of the frame's top.
  int labelPixels = 0;
  for (int y = frame.frameTop - 4; y < frame.frameTop + 20; ++y)
    for (int x = 0; x < frame.frameLeft - 2; ++x)
      if (qGray(At(image, x, y)) < 100) ++labelPixels;
  EXPECT_GT(labelPixels, 5);
}

}  // namespace
}  // namespace plotvane::testing
