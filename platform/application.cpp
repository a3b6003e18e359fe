#include "platform/application.h"

#include <cmath>
#include <memory>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

#include "platform/detail/accessible_value.h"
#include "platform/detail/busy_input_filter.h"
#include "platform/detail/key_router.h"
#include "platform/detail/scaled_style.h"
#include "platform/dialog.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "resources/languages.h"

namespace plotvane {

namespace {

// Qt's own texts (the file dialogs, the standard buttons) from Debian's Qt
// translations, in the language the program's texts speak.
void InstallQtTranslation() {
  const std::string code = ChosenLanguage();
  if (code.empty()) return;
  auto* translator = new QTranslator(qApp);
  if (translator->load(QLocale(QString::fromStdString(code)), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

TApplication::TApplication(int& argc, char** argv, std::string name) : name_(std::move(name)) {
  if (!QCoreApplication::instance()) ownQtApplication_ = std::make_unique<QApplication>(argc, argv);
  QApplication::setApplicationName(QStringFromWindows1252(name_));
  QApplication::setQuitOnLastWindowClosed(false);  // the main window decides
  // The program's light look in every window, also under a dark desktop
  // theme: its grey background and the graph are fixed, so fields and
  // tool windows in the theme's dark colors would be a mix of both. A dark
  // style (Adwaita-Dark) has a dark palette of its own: the light one is
  // that of Qt's Fusion style, the same on every desktop.
  const std::unique_ptr<QStyle> light(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette((light ? light.get() : QApplication::style())->standardPalette());
  // Qt's file dialog keeps its history in Qt's own settings file in the
  // home folder; the program writes there only what the user chooses (the
  // look, in its own file). The history is given a place below a device,
  // where no folder can ever be made: nothing is written, so nothing is
  // left behind however the program ends (a signal, a lost display). The
  // dialogs start in the folder the program remembers itself.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/plotvane"));
  // The filter installed last sees events first: thrown-away input never
  // reaches the key translation.
  keyRouter_ = std::make_unique<KeyRouter>(*this);
  qApp->installEventFilter(keyRouter_.get());
  busyFilter_ = std::make_unique<BusyInputFilter>();
  qApp->installEventFilter(busyFilter_.get());
  systemFont_ = QApplication::font();
  InstallQtTranslation();
  QAccessible::installFactory(AccessibleValueFactory);
}

void TApplication::SetDesktopId(const std::string& id) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(id));
}

TApplication::~TApplication() {
  delete mainWindow_;
  QAccessible::removeFactory(AccessibleValueFactory);
  if (windowScale_ != 1) {
    QApplication::setFont(systemFont_);
    QApplication::setFont(systemFont_, "QMenu");
    QApplication::setFont(systemFont_, "QMenuBar");
  }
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

void TApplication::SetWindowScale(double scale) {
  if (scale == windowScale_) return;
  windowScale_ = scale;
  // Once a window can grow, its check boxes' and radio buttons' boxes grow with it.
  if (scale != 1 && !dynamic_cast<ScaledIndicatorStyle*>(QApplication::style()))
    QApplication::setStyle(new ScaledIndicatorStyle(QApplication::style()->name()));
  const QFont font = FontAtScale(scale);
  QApplication::setFont(font);
  // A desktop theme may give menus a font of their own, which the font
  // above would not reach: the menus are measured and drawn in this one.
  QApplication::setFont(font, "QMenu");
  QApplication::setFont(font, "QMenuBar");
}

QFont TApplication::FontAtScale(double scale) const {
  QFont font = systemFont_;
  if (font.pixelSize() > 0) {
    font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
  } else {
    font.setPointSizeF(font.pointSizeF() * scale);
  }
  return font;
}

TApplication::Placement TApplication::PlaceWindow(const TRect& wanted, bool design) const {
  if (placer_) return placer_(wanted, design);
  if (!design) return Placement{wanted, 1};
  const int width = static_cast<int>(std::lround(wanted.Width() * windowScale_));
  const int height = static_cast<int>(std::lround(wanted.Height() * windowScale_));
  return Placement{TRect{wanted.left, wanted.top, wanted.left + width, wanted.top + height}, windowScale_};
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

void TApplication::BusyCursor(bool on, QueuedInput queued) {
  if (on) {
    if (!busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
    busy_ = true;
    return;
  }
  if (queued == QueuedInput::Discard) busyFilter_->DiscardQueuedInput();
  if (busy_) QApplication::restoreOverrideCursor();
  busy_ = false;
}

}  // namespace plotvane
