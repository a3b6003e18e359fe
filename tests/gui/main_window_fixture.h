// The real main window of the program, made fresh for every test.
#pragma once

#include <QApplication>
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/window/graph_app.h"
#include "app/window/tool_window.h"
#include "platform/text_codec.h"

namespace plotvane::testing {

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    EXPECT_TRUE(app.CreateMainWindow());
    Window().Widget()->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Window().Widget(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window().Edit(kEquationField1).HasFocus(); }));
  }
  ~MainWindowTest() override {
    delete app.MainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  TGraphWindow& Window() { return *app.GraphWindow(); }
  Session& State() { return app.State().session; }

  static QWidget* Focused() { return QApplication::focusWidget(); }
  // Lets the event loop run until input is no longer thrown away after the
  // last busy time (every paint and every Enter is one): keys typed before
  // that would be lost, as they are for the user.
  void Settle() {
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app.IsDiscardingInput(); }));
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Settle();
    QTest::keyClick(Focused(), key, modifiers);
  }
  // Types `text` (UTF-8) at the focused widget, one key event a character.
  void Type(const std::string& text) {
    Settle();
    const QString q = QString::fromUtf8(text.c_str());
    for (int i = 0; i < q.size(); ++i)
      QTest::sendKeyEvent(QTest::Click, Focused(), Qt::Key_unknown, q.mid(i, 1), Qt::NoModifier);
  }
  // Focuses a field, empties it and types into it.
  void TypeInto(int field, const std::string& text) {
    TFormulaEdit& edit = Window().Edit(field);
    Window().Widget()->activateWindow();  // as a click into the field does
    edit.SetFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit.HasFocus() && QApplication::activeWindow() == Window().Widget(); }));
    edit.TEdit::SetSelection(0, -1);
    Type(text);
  }
  // Gives the command that opens tool window `which` and waits until it is
  // the active window; null when the command opened none.
  template <class W>
  W* Open(int command, int which) {
    Settle();
    Window().DispatchCommand(command);
    auto* window = static_cast<W*>(Window().ToolWindow(which));
    if (window) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window->Widget(); }));
    }
    return window;
  }
  // Activates a tool window and focuses one of its controls, as a click does.
  void Focus(TToolWindow& tool, TWindow& control) {
    tool.Widget()->activateWindow();
    control.SetFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return control.HasFocus(); }));
  }
  // Focuses a field of a tool window, empties it and types into it.
  void TypeIntoTool(TToolWindow& tool, TFormulaEdit& field, const std::string& text) {
    Focus(tool, field);
    field.TEdit::SetSelection(0, -1);
    Type(text);
  }
  std::string Text(int field) { return Window().Edit(field).Text(); }
  void Selection(int field, int& start, int& end) { Window().Edit(field).GetSelection(start, end); }

  // Answers the next modal box once it is up: keeps its text (of a message
  // box), lets `look` see the box, and presses the button with the given
  // caption (OK by default).
  void AnswerNextBox(std::string* text, const char* button = "OK", std::function<void(QWidget&)> look = {}) {
    Settle();
    auto* timer = new QTimer(QCoreApplication::instance());  // gone with the application at the latest
    const std::string caption = button;
    QObject::connect(timer, &QTimer::timeout, [timer, text, caption, look] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      if (look) look(*modal);
      if (auto* message = qobject_cast<QMessageBox*>(modal)) {
        if (text) *text = message->text().toStdString();
        if (QMessageBox* box = message; box->buttons().size() == 1) {
          box->buttons().front()->click();
          return;
        }
      }
      for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
        if (b->text().toStdString() == caption) {
          b->click();
          return;
        }
      }
      ADD_FAILURE() << "no button " << caption;
      modal->close();
    });
    timer->start(10);
  }

  int argc = 1;
  TGraphApp app{argc, nullptr};
};

}  // namespace plotvane::testing
