// The windows on the screens of a classroom (the test runs once on each,
// see CMakeLists.txt): every tool window, dialog and box inside the
// screen, off the fields and buttons, with text that reads from the back
// of the room and controls that do not overlap. With PLOTVANE_SHOTS set to
// a folder, each window is also saved there as a picture of the screen.
#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/logic/formula_buttons.h"
#include "app/logic/lessons_state.h"
#include "app/logic/tool_windows_state.h"
#include "language/number_format.h"
#include "app/window/print_size_dialog.h"
#include "app/window/table_window.h"
#include "app/window/tool_window.h"
#include "printing/print_size.h"
#include "resources/string_table.h"
#include "resources/text_catalog.h"
#include "resources/windows1252.h"
#include "../main_window_fixture.h"

namespace plotvane::testing {
namespace {

class ScreenSizeTest : public MainWindowTest {
 protected:
  QScreen& Screen() { return *QGuiApplication::primaryScreen(); }

  // What a window must not cover: the fields, Enter and the formula buttons.
  std::vector<QRect> Controls() {
    std::vector<QRect> rects;
    auto add = [&rects](TWindow& w) {
      const TRect r = w.GetScreenRect();
      rects.emplace_back(r.left, r.top, r.Width(), r.Height());
    };
    add(Window().EnterButton());
    for (int field = kEquationField1; field <= kYField; ++field) add(Window().Edit(field));
    for (int slot = 0; slot < kButtonSlotCount; ++slot) {
      if (TButton* button = Window().FormulaButton(slot)) add(*button);
    }
    return rects;
  }

  // The screen as it looks: the main window and over it every other shown
  // window at its place, each grabbed on its own (the offscreen screen's
  // own picture puts the windows at their places in device pixels).
  void Shoot(const std::string& name) {
    const char* folder = std::getenv("PLOTVANE_SHOTS");
    if (!folder) return;
    Settle();
    QCoreApplication::processEvents();
    const double ratio = Screen().devicePixelRatio();
    const QSize size = Screen().geometry().size() * ratio;
    QImage shot(size, QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    shot.fill(Qt::black);
    {
      QPainter painter(&shot);
      QWidget* main = Window().Widget()->window();
      std::vector<QWidget*> windows{main};
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != main && w->isVisible() && !w->inherits("QMenu")) windows.push_back(w);
      }
      for (QWidget* w : windows) painter.drawPixmap(w->geometry().topLeft(), w->grab());
    }
    shot.save(QString::fromStdString(std::string(folder) + "/" + name + "_" + std::to_string(size.width()) + "x" +
                                     std::to_string(size.height()) + ".png"));
  }

  // Everything the checks ask of one window that is shown now.
  void CheckWindow(QWidget& window, const std::string& name) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }));
    Settle();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(Screen().availableGeometry().contains(frame))
        << frame.x() << ", " << frame.y() << ", " << frame.width() << " x " << frame.height();
    for (const QRect& control : Controls()) EXPECT_FALSE(frame.intersects(control));
    const int lowest = Screen().geometry().height() / 60;
    std::vector<QWidget*> children;
    for (QWidget* child : window.findChildren<QWidget*>()) {
      if (!child->isVisible() || child->window() != &window) continue;
      if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
          child->inherits("QLabel") || qobject_cast<QGroupBox*>(child)) {
        EXPECT_GE(QFontMetrics(child->font()).height(), lowest) << child->metaObject()->className();
        children.push_back(child);
      }
      // A caption is not cut (an owner-drawn button has none).
      if (auto* button = qobject_cast<QAbstractButton*>(child); button && !button->text().isEmpty()) {
        EXPECT_LE(button->sizeHint().width(), button->width() + 2) << button->text().toStdString();
      }
    }
    // Controls side by side never overlap (a group holds its buttons).
    for (std::size_t i = 0; i < children.size(); ++i) {
      for (std::size_t j = i + 1; j < children.size(); ++j) {
        QWidget* a = children[i];
        QWidget* b = children[j];
        if (a->isAncestorOf(b) || b->isAncestorOf(a) || a->parentWidget() != b->parentWidget()) continue;
        if (qobject_cast<QGroupBox*>(a) || qobject_cast<QGroupBox*>(b)) continue;
        EXPECT_FALSE(a->geometry().intersects(b->geometry()))
            << a->metaObject()->className() << " " << b->metaObject()->className();
      }
    }
    Shoot(name);
  }

  // The width a field shows text in: inside its frame Qt keeps 2 pixels on
  // either side of the text.
  static int TextRoom(const QLineEdit& edit) {
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return edit.contentsRect().width() - 2 * (frame + 2);
  }

  // A few curves to look at, in the look `look`.
  void Curves(Look look) {
    Window().ChooseLook(look);
    TypeInto(kEquationField1, "y = x ^ 2 - 4, y = 2 * x + 1, y = 3 * sin(x), y = -x / 2");
    Press(Qt::Key_Return);
    Settle();
    EXPECT_FALSE(State().language.error.Pending()) << Text(kEquationField1);
  }
  static std::string Named(const char* window, Look look) {
    return std::string(window) + (look == Look::Classroom ? "_classroom" : "_program");
  }
};

TEST_F(ScreenSizeTest, TheMainWindowFitsTheScreenInBothLooks) {
  for (const Look look : {Look::Program, Look::Classroom}) {
    Curves(look);
    const QRect frame = Window().Widget()->frameGeometry();
    EXPECT_TRUE(Screen().availableGeometry().contains(frame));
    Shoot(Named("main", look));
  }
}

// A lesson: two sliders, a picked point with its tangent, and the table.
TEST_F(ScreenSizeTest, TheSlidersAndTableWindowsWithATangent) {
  TypeInto(kEquationField1, "y = a * x ^ 2 + b, a = 0,5, b = -2, y = 2 * x + 1");
  Press(Qt::Key_Return);
  TypeInto(kXField, "2");
  Press(Qt::Key_Return);
  Settle();
  app.State().session.settings.tangent = true;
  Window().InvalidateGraph();
  for (const int which : {kSlidersWindow, kTableWindow}) {
    Window().OpenTool(which);
    TToolWindow* tool = Window().ToolWindow(which);
    ASSERT_NE(tool, nullptr) << which;
    CheckWindow(*tool->Widget(), which == kSlidersWindow ? "lesson_sliders" : "lesson_table");
    tool->Destroy();
    Settle();
  }
}

// The graph's frame on the screen.
QRect GraphOnScreen(TGraphWindow& window) {
  const SurfaceRect& f = window.GraphFrame();
  QWidget* client = window.Edit(kEquationField1).Widget()->parentWidget();
  return QRect(client->mapToGlobal(QPoint(f.left, f.top)), client->mapToGlobal(QPoint(f.right, f.bottom)));
}

// The part of the graph's frame that a window's frame covers.
double Covered(const QRect& graph, const QRect& window) {
  const QRect both = graph.intersected(window);
  return both.isEmpty() ? 0 : static_cast<double>(both.width()) * both.height() / (graph.width() * graph.height());
}

// The lesson windows stand beside the graph, off it and off the controls,
// maximized and un-maximized alike; the graph stays square and gets its
// room back when they close.
TEST_F(ScreenSizeTest, TheLessonWindowsLeaveTheGraphFreeAndFollowTheMainWindow) {
  TypeInto(kEquationField1, "y = a * x ^ 2 + b, a = -1, b = 3, y = 2 * x + 1");
  Press(Qt::Key_Return);
  Settle();
  const int alone = GraphOnScreen(Window()).width();
  Window().OpenTool(kSlidersWindow);
  Window().OpenTool(kTableWindow);
  Window().OpenTool(kColorsWindow);  // a tool window of its own place
  TToolWindow* sliders = Window().ToolWindow(kSlidersWindow);
  TToolWindow* table = Window().ToolWindow(kTableWindow);
  TToolWindow* colors = Window().ToolWindow(kColorsWindow);
  ASSERT_NE(sliders, nullptr);
  ASSERT_NE(table, nullptr);
  ASSERT_NE(colors, nullptr);
  QWidget& main = *Window().Widget();
  for (const bool maximized : {true, false}) {
    SCOPED_TRACE(maximized ? "maximized" : "un-maximized");
    if (!maximized) {
      main.showNormal();
      ASSERT_TRUE(QTest::qWaitFor([&] { return !main.isMaximized(); }));
    }
    Settle();
    const QRect graph = GraphOnScreen(Window());
    EXPECT_EQ(graph.width(), graph.height());
    const QRect s = sliders->Widget()->frameGeometry(), t = table->Widget()->frameGeometry();
    const double both = Covered(graph, s) + Covered(graph, t) - Covered(graph, s.intersected(t));
    std::printf("covered at %dx%d %s: sliders %.3f, table %.3f, both %.3f; graph %d px (%d alone)\n",
                Screen().geometry().width(), Screen().geometry().height(), maximized ? "maximized" : "normal",
                Covered(graph, s), Covered(graph, t), both, graph.width(), alone);
    EXPECT_LE(Covered(graph, s), 0.1);
    EXPECT_LE(Covered(graph, t), 0.1);
    EXPECT_LE(both, 1.0 / 6);
    EXPECT_FALSE(s.intersects(t));
    for (const QRect& control : Controls()) {
      EXPECT_FALSE(s.intersects(control));
      EXPECT_FALSE(t.intersects(control));
      EXPECT_FALSE(colors->Widget()->frameGeometry().intersects(control));
    }
    for (QWidget* w : {sliders->Widget(), table->Widget()}) {
      EXPECT_TRUE(main.frameGeometry().contains(w->frameGeometry()));
      if (maximized) {
        EXPECT_GE(QFontMetrics(w->font()).height(), Screen().geometry().height() / 60);
      }
    }
    Shoot(maximized ? "lesson_both" : "lesson_both_normal");
  }
  // Moved by its title bar, the window takes the lesson windows along.
  const QPoint sliderAt = sliders->Widget()->frameGeometry().topLeft();
  main.move(main.pos() + QPoint(-20, -16));
  ASSERT_TRUE(QTest::qWaitFor([&] { return sliders->Widget()->frameGeometry().topLeft() != sliderAt; }));
  EXPECT_EQ(sliders->Widget()->frameGeometry().topLeft(), sliderAt + QPoint(-20, -16));
  main.showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main.isMaximized(); }));
  sliders->Destroy();
  table->Destroy();
  colors->Destroy();
  Settle();
  // (Maximized again, the menu bar may take a pixel or two more or less.)
  EXPECT_NEAR(GraphOnScreen(Window()).width(), alone, alone / 100);
}

// Every item of every menu shows its whole text, and a slider's handle is
// large enough to be seen and taken from the back of the room.
TEST_F(ScreenSizeTest, MenuItemsAreWholeAndASlidersHandleGrows) {
  auto* bar = Window().Widget()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  for (QAction* top : bar->actions()) {
    QMenu* menu = top->menu();
    if (!menu) continue;
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
    const QFontMetrics metrics(menu->font());
    for (QAction* item : menu->actions()) {
      if (item->isSeparator()) continue;
      const QString text = item->text().remove('&');
      SCOPED_TRACE(text.toStdString());
      EXPECT_GE(menu->actionGeometry(item).width(), metrics.horizontalAdvance(text));
      EXPECT_GE(metrics.height(), Screen().geometry().height() / 60);
    }
    Shoot("menu_" + top->text().remove('&').trimmed().toStdString());
    menu->hide();
  }
  TypeInto(kEquationField1, "y = a * x, a = 1");
  Press(Qt::Key_Return);
  Window().OpenTool(kSlidersWindow);
  TToolWindow* sliders = Window().ToolWindow(kSlidersWindow);
  ASSERT_NE(sliders, nullptr);
  Settle();
  auto* slider = sliders->Widget()->findChild<QSlider*>();
  ASSERT_NE(slider, nullptr);
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.maximum = slider->maximum();
  const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
  EXPECT_GE(handle.width(), Screen().geometry().height() / 80) << handle.width();
  EXPECT_GE(handle.height(), Screen().geometry().height() / 80) << handle.height();
  sliders->Destroy();
  Settle();
}

TEST_F(ScreenSizeTest, UnMaximizedTheWindowStaysInsideTheScreenWithHelpAtTheRightOfItsMenu) {
  QWidget& main = *Window().Widget();
  main.showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !main.isMaximized(); }));
  Settle();
  EXPECT_TRUE(Screen().availableGeometry().contains(main.frameGeometry()));
  auto* bar = main.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* help = bar->actions().last();
  EXPECT_EQ(help->text().trimmed(), QString::fromUtf8(CatalogText(914)));
  const QRect place = bar->actionGeometry(help);
  EXPECT_GE(place.right(), bar->width() - place.width() / 2 - 8) << "at the right end";
  for (QAction* action : bar->actions()) {
    if (action != help) EXPECT_LT(bar->actionGeometry(action).right(), place.left());
  }
  Shoot("main_normal");
}

TEST_F(ScreenSizeTest, EveryToolWindowGrowsWithTheMainWindowAndKeepsClearOfTheFields) {
  const char* names[] = {"", "axes", "colors", "buttons", "decimals", "logfile", "sliders", "table", "area"};
  for (const Look look : {Look::Program, Look::Classroom}) {
    Curves(look);
    for (int which = kFirstToolWindow; which < kToolWindowCount; ++which) {
      Window().OpenTool(which);
      TToolWindow* tool = Window().ToolWindow(which);
      ASSERT_NE(tool, nullptr) << which;
      CheckWindow(*tool->Widget(), Named(names[which], look));
      tool->Destroy();
      Settle();
    }
  }
}

// A setup that asks for a font larger than the fields: in every field that
// takes it, the text stays whole and as large as the field lets it be.
TEST_F(ScreenSizeTest, ALargeSetupFontStaysWholeInEveryField) {
  const std::string path = ::testing::TempDir() + "plotvane_screen_large_" + std::to_string(::getpid()) + ".tvo";
  std::ofstream(path, std::ios::binary)
      << "Tarvo setup \"large\"\r\n\"Courier\"   Font name\r\n40 700   Font height and thickness\r\n";
  Window().OpenSetup(path);
  std::remove(path.c_str());
  ASSERT_EQ(Window().ErrorWindow(), nullptr);
  std::vector<QLineEdit*> fields;
  for (int field = kEquationField1; field <= kYField; ++field)
    fields.push_back(static_cast<QLineEdit*>(Window().Edit(field).Widget()));
  for (int which : {kAxesWindow, kButtonsWindow, kDecimalsWindow}) {
    Window().OpenTool(which);
    ASSERT_NE(Window().ToolWindow(which), nullptr);
    for (QLineEdit* edit : Window().ToolWindow(which)->Widget()->findChildren<QLineEdit*>()) fields.push_back(edit);
  }
  Settle();
  for (QLineEdit* edit : fields) {
    const int line = QFontMetrics(edit->font()).height(), room = edit->contentsRect().height();
    EXPECT_LE(line, room) << edit->window()->windowTitle().toStdString();
    EXPECT_GE(2 * line, room) << edit->window()->windowTitle().toStdString();
  }
}

// The longest number the program writes into a field of a lesson or an
// axis limit in the number format it starts with, in the plain form (the
// powers of ten are longer than any of these fields and scroll).
std::string LongestPlainNumber(const Settings& settings) {
  std::string longest;
  for (const double v : {-0.0012345678, -0.012345678, -0.12345678, -1.2345678, -12345.678, -123456.78}) {
    const std::string text = FormatNumber(v, FormatKind::Result, settings.numberFormat, settings.axes);
    if (text.find('^') == std::string::npos && text.size() > longest.size()) longest = text;
  }
  return longest;
}

// The widest character of the program's text in a font.
QChar WidestCharacter(const QFont& font) {
  const QFontMetrics metrics(font);
  QChar widest = 'W';
  for (char16_t c = 0x21; c < 0x7f; ++c) {
    if (metrics.horizontalAdvance(QChar(c)) > metrics.horizontalAdvance(widest)) widest = QChar(c);
  }
  return widest;
}

// Every field of every tool window holds the longest text the program puts
// there: the numbers it writes (limits, sliders, the table's From and
// Step), the most rows of the table, the most digits, a button's number,
// and a button's name of the most characters, all of the widest.
TEST_F(ScreenSizeTest, EveryFieldOfAToolWindowShowsItsLongestTextWhole) {
  TypeInto(kEquationField1, "y = a * x ^ 2 + b, a = 0,5, b = -2, y = 2 * x + 1");
  Press(Qt::Key_Return);
  Settle();
  const std::string number = LongestPlainNumber(State().settings);
  const auto texts = [&](int which, int field, const QFont& font) -> QString {
    switch (which) {
      case kButtonsWindow:
        return field == 0 ? QString::number(kButtonSlotCount) : QString(kButtonFieldTextLength - 1, WidestCharacter(font));
      case kDecimalsWindow:
        return "15";
      case kTableWindow:
        if (field == 2) return QString::number(kMaxTableRows);
        [[fallthrough]];
      default:
        return QString::fromStdString(number);
    }
  };
  for (int which = kFirstToolWindow; which < kToolWindowCount; ++which) {
    Window().OpenTool(which);
    TToolWindow* tool = Window().ToolWindow(which);
    ASSERT_NE(tool, nullptr) << which;
    Settle();
    int field = 0;
    for (QLineEdit* edit : tool->Widget()->findChildren<QLineEdit*>()) {
      if (!edit->isVisible()) continue;
      const QString text = texts(which, field++, edit->font());
      SCOPED_TRACE(::testing::Message() << edit->window()->windowTitle().toStdString() << " field " << field << ": "
                                        << text.toStdString());
      EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(text), TextRoom(*edit));
    }
    tool->Destroy();
    Settle();
  }
}

// The table shows every number whole, however many curves share it: its
// columns scroll rather than cut a number short.
TEST_F(ScreenSizeTest, TheTableShowsEveryNumberWhole) {
  TypeInto(kEquationField1, "y = 3 * sin(x) / 7, y = x ^ 3 / 9, y = -x / 3, y = 2 ^ x / 100");
  Press(Qt::Key_Return);
  Window().OpenTool(kTableWindow);
  auto* table = static_cast<TTableWindow*>(Window().ToolWindow(kTableWindow));
  ASSERT_NE(table, nullptr);
  Settle();
  const QTableView& view = *table->Grid().View();
  const QFontMetrics metrics(view.font());
  for (int column = 0; column < table->Grid().ColumnCount(); ++column) {
    for (int row = 0; row < table->Grid().RowCount(); ++row) {
      const QString text = QString::fromStdString(table->Grid().Cell(row, column));
      SCOPED_TRACE(::testing::Message() << "row " << row << ", column " << column << ": " << text.toStdString());
      EXPECT_LT(metrics.horizontalAdvance(text), view.columnWidth(column));
    }
  }
  table->Destroy();
  Settle();
}

// The Print size dialog: inside the screen, off the fields, readable, and
// its field holds as many digits as it takes.
TEST_F(ScreenSizeTest, ThePrintSizeDialogHoldsItsLongestSize) {
  TPrintSizeDialog dialog(&Window(), app.State().print);
  bool seen = false;
  auto* timer = new QTimer(QCoreApplication::instance());  // gone with the application at the latest
  QObject::connect(timer, &QTimer::timeout, [&, timer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    seen = true;
    CheckWindow(*modal, "print_size");
    auto* edit = modal->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    const QString digits(edit->maxLength(), '8');
    EXPECT_EQ(edit->maxLength(), kPrintSizeFieldLength);
    EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(digits), TextRoom(*edit));
    for (QPushButton* button : modal->findChildren<QPushButton*>()) {
      if (button->text() == QString::fromUtf8(CatalogText(770))) QTimer::singleShot(0, button, &QPushButton::click);
    }
  });
  timer->start(10);
  EXPECT_EQ(app.ExecDialog(dialog), kIdCancel);
  EXPECT_TRUE(seen);
}

TEST_F(ScreenSizeTest, TheErrorWindowKeepsClearOfTheFieldsAndButtons) {
  Type("y = 2 3");
  Press(Qt::Key_Return);
  ASSERT_NE(Window().ErrorWindow(), nullptr);
  CheckWindow(*Window().ErrorWindow()->Widget(), "error");
}

// The box of several solutions: its title whole, its text readable, inside
// the screen and off the fields (it is checked while it is up).
TEST_F(ScreenSizeTest, TheSolutionsBoxShowsItsWholeTitleClearOfTheFields) {
  TypeInto(kEquationField1, "y = x ^ 2 - 4");
  Press(Qt::Key_Return);
  Settle();
  bool seen = false;
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, [&, timer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    QTest::qWait(50);  // it is placed once it has its size
    seen = true;
    EXPECT_EQ(box->windowTitle().toStdString(), Utf8FromWindows1252(StringText(812)));  // as the window shows it
    EXPECT_GE(box->width(), QFontMetrics(box->font()).horizontalAdvance(box->windowTitle()) * 2);
    EXPECT_GE(QFontMetrics(box->font()).height(), Screen().geometry().height() / 60);
    const QRect frame = box->frameGeometry();
    EXPECT_TRUE(Screen().availableGeometry().contains(frame));
    for (const QRect& control : Controls()) EXPECT_FALSE(frame.intersects(control));
    Shoot("solutions");
    box->buttons().front()->click();
  });
  timer->start(10);
  TypeInto(kYField, "y = 0");
  Press(Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }));
}

}  // namespace
}  // namespace plotvane::testing
