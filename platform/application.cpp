#include "platform/application.h"

#include <utility>

#include <QApplication>

#include "platform/detail/busy_input_filter.h"
#include "platform/detail/key_router.h"
#include "platform/dialog.h"
#include "platform/text_codec.h"
#include "platform/window.h"

namespace plotvane {

TApplication::TApplication(int& argc, char** argv, std::string name) : name_(std::move(name)) {
  if (!QCoreApplication::instance()) ownQtApplication_ = std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(QStringFromWindows1252(name_));
  QApplication::setQuitOnLastWindowClosed(false);  // the main window decides
  // The filter installed last sees events first: thrown-away input never
  // reaches the key translation.
  keyRouter_ = std::make_unique<KeyRouter>(*this);
  qApp->installEventFilter(keyRouter_.get());
  busyFilter_ = std::make_unique<BusyInputFilter>();
  qApp->installEventFilter(busyFilter_.get());
}

TApplication::~TApplication() {
  delete mainWindow_;
  if (busy_) QApplication::restoreOverrideCursor();
}

bool TApplication::CreateMainWindow() {
  if (!mainWindow_) mainWindow_ = InitMainWindow();
  return mainWindow_ && mainWindow_->Create();
}

int TApplication::Run() {
  if (!CreateMainWindow()) return status_ != 0 ? status_ : 1;
  running_ = true;
  QApplication::exec();
  running_ = false;
  return status_;
}

void TApplication::WindowDestroyed(TWindow* window) {
  if (window != mainWindow_) return;
  mainWindow_ = nullptr;
  // Only a running loop may be told: Qt would end the next one at its start.
  if (running_) QCoreApplication::exit(status_);
}

int TApplication::ExecDialog(TDialog& dialog) { return dialog.Execute(); }

bool TApplication::RouteCommand(int command) {
  TWindow* window = TWindow::FocusWindow();
  if (!window) window = TWindow::FromWidget(QApplication::activeWindow());
  for (; window; window = window->Parent()) {
    if (window->DispatchCommand(command)) return true;
    if (window == mainWindow_) return false;
  }
  return mainWindow_ && mainWindow_->DispatchCommand(command);
}

bool TApplication::IsDiscardingInput() const { return busyFilter_->IsDiscarding(); }

void TApplication::DispatchPendingMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TApplication::BusyCursor(bool on) {
  if (on) {
    if (!busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
    busy_ = true;
    return;
  }
  busyFilter_->DiscardQueuedInput();
  if (busy_) QApplication::restoreOverrideCursor();
  busy_ = false;
}

}  // namespace plotvane
