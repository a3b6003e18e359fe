// The busy cursor: the hourglass during work, and the keys and clicks that
// queued up meanwhile are thrown away when it ends, never executed late.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "platform/button.h"
#include "platform/edit.h"
#include "platform_fixture.h"

namespace plotvane {
namespace {

class BusyCursorTest : public PlatformTest {
 protected:
  BusyCursorTest() {
    field = new TEdit(&Main(), 301, "", 10, 10, 200, 24, 200);
    button = new TButton(&Main(), 217, "Enter", 10, 50, 100, 24);
    field->Create();
    button->Create();
    Main().LogClicked(217);
    Focus(*field);
  }

  // Input as it waits while the program works: for the window, which hands
  // keys to its focus widget, and straight for the widgets.
  void QueueInput() {
    QWindow* window = Main().Widget()->windowHandle();
    for (QObject* target : {static_cast<QObject*>(window), static_cast<QObject*>(field->Widget())}) {
      QCoreApplication::postEvent(target,
                                  new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
      QCoreApplication::postEvent(target,
                                  new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"));
    }
    const QPointF centre = QRectF(button->Widget()->rect()).center();
    const QPointF global = button->Widget()->mapToGlobal(centre);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QCoreApplication::postEvent(button->Widget(),
                                  new QMouseEvent(type, centre, global, Qt::LeftButton,
                                                  Qt::LeftButton, Qt::NoModifier));
    }
  }

  TEdit* field;
  TButton* button;
};

TEST_F(BusyCursorTest, QueuedInputWorksWithoutBusyCursor) {
  // The same input, not thrown away: proves that it would arrive.
  QueueInput();
  QTest::qWait(50);
  EXPECT_EQ(field->Text(), "aa");
  EXPECT_EQ(log, (Log{"main clicked 217"}));
}

TEST_F(BusyCursorTest, InputQueuedDuringWorkIsThrownAway) {
  app.BusyCursor(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  QueueInput();
  app.BusyCursor(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  QTest::qWait(50);
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(log.empty());

  // Input after the work arrives again.
  QTest::keyClicks(field->Widget(), "b");
  QTest::mouseClick(button->Widget(), Qt::LeftButton);
  EXPECT_EQ(field->Text(), "b");
  EXPECT_EQ(log, (Log{"main clicked 217"}));
}

TEST_F(BusyCursorTest, EndingInsideAPaintWaitsForTheEventLoop) {
  // Paint brackets itself with the busy cursor, as the main window does.
  class PaintingWindow : public LogWindow {
   public:
    using LogWindow::LogWindow;
    int paints = 0;

   protected:
    void Paint(QPainter&, const TRect&) override {
      GetApplication().BusyCursor(true);
      ++paints;
      GetApplication().BusyCursor(false);
    }
  };
  auto* painting = new PaintingWindow(&Main(), log, "painting");
  painting->MoveWindow(300, 100, 200, 200);
  WaitActive(*painting);
  QTest::qWait(50);
  const int before = painting->paints;
  painting->Invalidate();
  QueueInput();
  painting->Widget()->repaint();  // paints at once, before the queued input
  EXPECT_GT(painting->paints, before);
  QTest::qWait(50);
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace plotvane
