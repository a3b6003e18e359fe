// A test application with a main window, and windows that log what reaches
// their message maps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/window.h"

namespace plotvane {

using Log = std::vector<std::string>;

class LogWindow : public TWindow {
 public:
  LogWindow(TApplication& application, Log& log, std::string name)
      : TWindow(application, name), log_(log), name_(std::move(name)) {}
  LogWindow(TWindow* parent, Log& log, std::string name)
      : TWindow(parent, name), log_(log), name_(std::move(name)) {}

  // Handlers that write "<name> command <n>" and "<name> clicked <id>".
  void LogCommand(int command) {
    OnCommand(command, [this, command] { Write("command " + std::to_string(command)); });
  }
  void LogClicked(int id) {
    OnClicked(id, [this, id] { Write("clicked " + std::to_string(id)); });
  }
  void Write(const std::string& what) { log_.push_back(name_ + " " + what); }

  using TWindow::OnClicked;
  using TWindow::OnCommand;
  using TWindow::OnNotify;

 private:
  Log& log_;
  std::string name_;
};

class TestApplication : public TApplication {
 public:
  TestApplication(int& argc, Log& log) : TApplication(argc, nullptr, "Plotvane"), log_(log) {}

 protected:
  TWindow* InitMainWindow() override { return new LogWindow(*this, log_, "main"); }

 private:
  Log& log_;
};

class PlatformTest : public testing::Test {
 protected:
  PlatformTest() {
    EXPECT_TRUE(app.CreateMainWindow());
    Main().MoveWindow(0, 0, 640, 480);
    WaitActive(Main());
  }
  ~PlatformTest() override {
    delete app.MainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  LogWindow& Main() { return static_cast<LogWindow&>(*app.MainWindow()); }

  // Creates the window if needed and waits until it is the active window.
  static void WaitActive(TWindow& window) {
    ASSERT_TRUE(window.Create());
    window.Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.Widget(); }));
  }

  // Gives the focus to `window` and waits until Qt reports it.
  static void Focus(TWindow& window) {
    window.SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.HasFocus(); }));
  }

  // A key press and release at the widget that has the focus, as typing sends it.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  static void Press(char character, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), character, modifiers);
  }

  // Types `text` at `widget`, one key event per character, as a keyboard
  // layout that has those characters would.
  static void Type(QWidget* widget, const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
      const int units = text.at(i).isHighSurrogate() ? 2 : 1;
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, units),
                          Qt::NoModifier);
      i += units - 1;
    }
  }

  int argc = 1;
  Log log;
  TestApplication app{argc, log};
};

}  // namespace plotvane
