/*
 * Shows the message for an input error and, on Help, a longer explanation in a message box. The
 * window works with its host throughout: painting has the error field marked again, and the
 * destructor reports the end and hands the focus back.
 */
#include "app/window/error_window.h"

#include "app/window/commands.h"
#include "language/input_errors.h"
#include "platform/message_box.h"
#include "platform/readable_text.h"
#include "platform/resource_text.h"
#include "platform/window_text.h"
#include "resources/string_table.h"

namespace plotvane {
namespace {

constexpr int kExplanationMaxChars = 255;

}  // namespace

// Only a reference to the host is kept, and the destructor still calls it, so the host must
// outlive this window.
TErrorWindow::TErrorWindow(TWindow* owner, ErrorWindowOwner& host, int code, std::string text)
    : TWindow(owner, ResourceText(kStrErrorCaption)), host_(host), code_(code), text_(std::move(text)) {
  MoveWindow(170, 10, 300, 280);  // screen pixels, whatever the main window's scale
  ok_ = new TButton(this, kIdOkButton, ResourceText(kStrOkCaption), 30, 200, 100, 35, true);
  help_ = new TButton(this, kIdHelpButton, ResourceText(kStrHelpButtonCaption), 170, 200, 100, 35);
  readable_ = new TReadableText(this, 10, 10, 280, 180);  // what Paint writes, for screen readers
  ok_->SetTabStop(true);
  help_->SetTabStop(true);
  EnableDialogKeys();
  SetDefaultId(kIdOkButton);
  OnClicked(kIdOkButton, [this] { Destroy(); });
  OnCommand(kIdCancel, [this] { Destroy(); });  // Esc
  OnClicked(kIdHelpButton, [this] { ShowExplanation(); });
}

TErrorWindow::~TErrorWindow() {
  // The host first learns that the window is gone and only then takes the focus back. Being in the
  // destructor, both happen however the window ends.
  host_.ErrorWindowGone();
  host_.FocusAfterError();
}

std::string TErrorWindow::Message() const { return ErrorMessage(code_, text_.c_str()); }

void TErrorWindow::SetupWindow() {
  // The text must be in place before it is announced.
  readable_->SetText(Message());
  readable_->Announce();
  SetFocus();
  ok_->SetFocus();
}

void TErrorWindow::Paint(QPainter& painter, const TRect& area) {
  const TRect client = GetClientRect();
  DrawWrappedText(painter, TRect{10, 10, client.right - 10, 190}, Message());
  host_.MarkErrorField();  // the marking stays visible while the window is shown
}

void TErrorWindow::ShowExplanation() {
  const char* explanation = StringText(kStrExplanationBase + code_);
  // A code without an explanation gives a null pointer and so an empty box; longer texts are cut
  // at 255 bytes.
  const std::string text = explanation ? std::string(explanation).substr(0, kExplanationMaxChars) : "";
  // The token is taken before the box opens, because this window may be destroyed while the box is
  // up. Members must not be touched after that.
  const auto alive = LifeToken();
  MessageBox(this, text, ResourceText(kStrHelpBoxCaption));
  if (alive.expired()) return;
  // The box took the default: OK is the default button again.
  SetDefaultId(kIdOkButton);
  help_->SetDefaultStyle(false);
  ok_->SetDefaultStyle(true);
  ok_->SetFocus();
}

}  // namespace plotvane
