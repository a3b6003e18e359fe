/*
 * Shows the notice of a running print job, with Cancel and Help. The creator's pointer, passed as
 * `known`, is set by the constructor and cleared by the destructor, so it tells whether the window
 * still exists and must outlive it. Cancel does not stop the job itself; it leaves a flag in the
 * PrintState.
 */
#include "app/window/printing_window.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include "app/window/help.h"
#include "platform/resource_text.h"
#include "platform/text_codec.h"

namespace plotvane {
namespace {

constexpr int kCancelCaption = 797, kHelpCaption = 771;
constexpr int kAboutToPrintText = 798, kPleaseWaitText = 799;

}  // namespace

TPrintingWindow::TPrintingWindow(TWindow* parent, std::string title, int helpTopic, PrintState& print,
                                 TPrintingWindow** known)
    : TWindow(parent, std::move(title)), helpTopic_(helpTopic), print_(print), known_(known) {
  MoveWindow(36, 36, 266, 176);
  EnableDialogKeys();
  cancel_ = new TButton(this, kIdCancelButton, ResourceText(kCancelCaption), 178, 66, 64, 32);
  help_ = new TButton(this, kIdHelpButton, ResourceText(kHelpCaption), 178, 110, 64, 32, true);
  cancel_->SetTabStop(true);
  help_->SetTabStop(true);
  OnClicked(kIdCancelButton, [this] {
    // The flag is set first, since print_ is a member and must not be used after Destroy.
    print_.abortFlag = 1;
    Destroy();
  });
  OnClicked(kIdHelpButton, [this] {
    // The window may go away while the help box is open; the token then keeps help_ from being
    // touched.
    const auto alive = LifeToken();
    ShowHelpTopic(helpTopic_, this);
    if (!alive.expired()) help_->SetFocus();  // Help keeps the focus after its box
  });
  *known_ = this;
}

TPrintingWindow::~TPrintingWindow() {
  *known_ = nullptr;
  if (TWindow* parent = Parent()) parent->SetFocus();
}

void TPrintingWindow::SetupWindow() {
  SetFocus();
  help_->SetFocus();
}

void TPrintingWindow::Paint(QPainter& painter, const TRect& area) {
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setPen(QGuiApplication::palette().color(QPalette::WindowText));
  const QFontMetrics metrics = painter.fontMetrics();
  // drawText takes the baseline, so adding the ascent makes 44 the top of the line: an ascent of
  // 12 draws at 56.
  painter.drawText(14, 44 + metrics.ascent(), QStringFromWindows1252(ResourceText(kAboutToPrintText)));
  painter.drawText(14, 70 + metrics.ascent(), QStringFromWindows1252(ResourceText(kPleaseWaitText)));
}

}  // namespace plotvane
