// TApplication: the program's application object. It makes the main window,
// runs the message loop until the main window goes, runs modal dialogs,
// turns keys into commands and keeps the busy cursor.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QFont>

#include "platform/accelerator_table.h"
#include "platform/geometry.h"

class QApplication;

namespace plotvane {

class BusyInputFilter;
class KeyRouter;
class TDialog;
class TWindow;

class TApplication {
 public:
  // Makes the Qt application unless one exists already (as in tests).
  TApplication(int& argc, char** argv, std::string name);
  virtual ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const std::string& Name() const { return name_; }
  // The desktop entry's name without ".desktop": what the desktop groups
  // the program's windows under and takes their icon from.
  void SetDesktopId(const std::string& id);

  // InitMainWindow, then the main window's Create.
  bool CreateMainWindow();
  // CreateMainWindow, then the message loop until the main window is
  // destroyed; returns Status().
  int Run();
  TWindow* MainWindow() const { return mainWindow_; }
  int Status() const { return status_; }
  void SetStatus(int status) { status_ = status; }

  int ExecDialog(TDialog& dialog);

  // The windows other than the main window (tool windows, dialogs, message
  // boxes and the system's file dialogs) grow by `scale`: the application's
  // font at once, their layouts as they open. 1 keeps the system's sizes.
  void SetWindowScale(double scale);
  double WindowScale() const { return windowScale_; }
  // The system's font grown by `scale`: the text of a window drawn at a
  // scale of its own.
  QFont FontAtScale(double scale) const;

  // Where such a window opens: from the frame it asks for (its top left
  // corner and the size of its client area, in its own design units when
  // `design` is set, otherwise in screen pixels as it stands), the frame on
  // the screen and the scale its content is laid out at.
  struct Placement {
    TRect frame;
    double scale = 1;
  };
  using WindowPlacer = std::function<Placement(const TRect& wanted, bool design)>;
  void SetWindowPlacer(WindowPlacer placer) { placer_ = std::move(placer); }
  // Without a placer: the size grown by the window scale, where it asked.
  Placement PlaceWindow(const TRect& wanted, bool design) const;

  // Keys are translated for every window: first the dialog keys of the
  // active tool window, then this table (not inside modal dialogs).
  void SetAcceleratorTable(TAcceleratorTable table) { accelerators_ = std::move(table); }
  const TAcceleratorTable& AcceleratorTable() const { return accelerators_; }

  // Delivers a command to the window that has the focus, then along its
  // parents until one handles it; the main window gets it last. True when
  // some window handled it.
  bool RouteCommand(int command);

  // On: the hourglass. Off: the arrow again. After long work the user
  // started (Discard), every key and mouse input that queued up meanwhile
  // is thrown away before it reaches a window; after a repaint or a step
  // of a drag or an animation (Keep) it is delivered as usual.
  enum class QueuedInput { Discard, Keep };
  void BusyCursor(bool on, QueuedInput queued = QueuedInput::Discard);
  bool IsBusy() const { return busy_; }
  // Whether input is still being thrown away after the last busy time.
  bool IsDiscardingInput() const;
  // Dispatches every message queued meanwhile, to every window, and
  // returns: what long work that must stay interruptible calls now and then.
  void DispatchPendingMessages();

 protected:
  // Makes the main window (with `new`, for *this); the application owns it.
  virtual TWindow* InitMainWindow() { return nullptr; }

 private:
  friend class TWindow;
  void WindowDestroyed(TWindow* window);

  std::unique_ptr<QApplication> ownQtApplication_;  // first made, last gone
  std::string name_;
  TWindow* mainWindow_ = nullptr;
  int status_ = 0;
  TAcceleratorTable accelerators_;
  bool running_ = false;
  bool busy_ = false;
  std::unique_ptr<KeyRouter> keyRouter_;
  std::unique_ptr<BusyInputFilter> busyFilter_;
  double windowScale_ = 1;
  QFont systemFont_;  // the application's font before any scaling
  WindowPlacer placer_;
};

}  // namespace plotvane
