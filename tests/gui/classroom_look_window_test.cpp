// The classroom's look chosen in the Axes window: the graph, the captions
// of the small fields and the focus frame follow, and the choice is kept
// for the next run in the user's configuration (never in setup files).
#include <QCheckBox>
#include <QImage>
#include <QTest>

#include "app/window/axes_window.h"
#include "app/window/commands.h"
#include "main_window_fixture.h"

namespace plotvane::testing {
namespace {

class ClassroomLookWindowTest : public MainWindowTest {
 protected:
  TAxesWindow& OpenAxes() {
    Settle();
    Window().DispatchCommand(kCmdAxes);
    auto* axes = static_cast<TAxesWindow*>(Window().ToolWindow(kAxesWindow));
    EXPECT_NE(axes, nullptr);
    return *axes;
  }
  void Click(TCheckBox& box) {
    auto* widget = qobject_cast<QCheckBox*>(box.Widget());
    ASSERT_NE(widget, nullptr);
    widget->click();
    Settle();
  }
};

TEST_F(ClassroomLookWindowTest, TheAxesWindowsBoxSwitchesTheLookAndTheGrid) {
  EXPECT_EQ(State().settings.look, Look::Program);
  EXPECT_FALSE(Window().ValueCaption(0).IsVisible());
  EXPECT_FALSE(Window().ShowsFocusFrame());
  TAxesWindow& axes = OpenAxes();
  EXPECT_FALSE(axes.ClassroomLookBox().GetCheck());
  Click(axes.ClassroomLookBox());
  EXPECT_EQ(State().settings.look, Look::Classroom);
  EXPECT_TRUE(State().settings.grid);
  EXPECT_TRUE(axes.GridBox().GetCheck());
  EXPECT_TRUE(Window().ShowsFocusFrame());
  for (int i = 0; i < 2; ++i) {
    TStatic& caption = Window().ValueCaption(i);
    EXPECT_TRUE(caption.IsVisible());
    EXPECT_EQ(caption.Text(), i == 0 ? "x" : "y");
    // Left of its field, on the same row.
    const TRect at = caption.GetScreenRect();
    const TRect field = Window().Edit(kXField + i).GetScreenRect();
    EXPECT_LE(at.right, field.left);
    EXPECT_GE(at.top, field.top);
    EXPECT_LE(at.bottom, field.bottom);
  }
  // The grid stays the user's: off again, the look stays.
  Click(axes.GridBox());
  EXPECT_FALSE(State().settings.grid);
  EXPECT_EQ(State().settings.look, Look::Classroom);
  Click(axes.ClassroomLookBox());
  EXPECT_EQ(State().settings.look, Look::Program);
  EXPECT_FALSE(Window().ValueCaption(1).IsVisible());
  EXPECT_FALSE(Window().ShowsFocusFrame());
}


// The frame follows the focus out of the main window into a tool window:
// 2 pixels in the highlight color just outside the focused field.
TEST_F(ClassroomLookWindowTest, TheFocusFrameStandsAroundTheFocusedFieldOfAToolWindow) {
  TAxesWindow& axes = OpenAxes();
  Click(axes.ClassroomLookBox());
  TFormulaEdit& limit = axes.Limit(1);
  Focus(axes, limit);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window().FocusFrameAround() == limit.Widget(); }));
  Settle();
  QWidget* client = limit.Widget()->parentWidget();
  const QImage image = client->grab().toImage();
  const QRgb highlight = client->palette().color(QPalette::Highlight).rgb();
  const QRect field = limit.Widget()->geometry();
  const double ratio = image.devicePixelRatio();
  const auto at = [&](int x, int y) { return image.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio)); };
  const int middleX = field.center().x(), middleY = field.center().y();
  for (const int outside : {1, 2}) {
    SCOPED_TRACE(outside);
    EXPECT_EQ(at(field.left() - outside, middleY), highlight);
    EXPECT_EQ(at(field.right() + outside, middleY), highlight);
    EXPECT_EQ(at(middleX, field.top() - outside), highlight);
    EXPECT_EQ(at(middleX, field.bottom() + outside), highlight);
  }
  // The program's own look has none, in any window.
  Click(axes.ClassroomLookBox());
  EXPECT_EQ(Window().FocusFrameAround(), nullptr);
}
// Un-maximized, the window lays its fields out anew: the frame moves with
// the focused field at once, without waiting for the next Tab.
TEST_F(ClassroomLookWindowTest, TheFocusFrameFollowsItsFieldWhenTheWindowIsUnMaximized) {
  Window().ChooseLook(Look::Classroom);
  TFormulaEdit& field = Window().Edit(kEquationField2);
  field.SetFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Window().FocusFrameAround() == field.Widget(); }));
  QWidget* frame = nullptr;
  for (QWidget* child : field.Widget()->parentWidget()->findChildren<QWidget*>()) {
    if (child->geometry() == field.Widget()->geometry().adjusted(-2, -2, 2, 2) && child->isVisible()) frame = child;
  }
  ASSERT_NE(frame, nullptr);
  const QRect before = field.Widget()->geometry();
  Window().Widget()->showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return field.Widget()->geometry() != before; }));
  Settle();
  EXPECT_EQ(frame->geometry(), field.Widget()->geometry().adjusted(-2, -2, 2, 2));
  EXPECT_EQ(Window().FocusFrameAround(), field.Widget());
  Window().ChooseLook(Look::Program);  // the choice is kept for the next run
}

TEST_F(ClassroomLookWindowTest, TheNextRunStartsInTheLookLastChosen) {
  Click(OpenAxes().ClassroomLookBox());
  delete app.MainWindow();
  QCoreApplication::processEvents();
  TGraphApp next(argc, nullptr);
  ASSERT_TRUE(next.CreateMainWindow());
  EXPECT_EQ(next.State().session.settings.look, Look::Classroom);
  EXPECT_TRUE(next.State().session.settings.grid);
  EXPECT_TRUE(next.GraphWindow()->ValueCaption(0).IsVisible());
  next.GraphWindow()->ChooseLook(Look::Program);
  delete next.MainWindow();
  QCoreApplication::processEvents();
  TGraphApp third(argc, nullptr);
  ASSERT_TRUE(third.CreateMainWindow());
  EXPECT_EQ(third.State().session.settings.look, Look::Program);
  delete third.MainWindow();
  ASSERT_TRUE(app.CreateMainWindow());  // for the fixture's end
}

}  // namespace
}  // namespace plotvane::testing
