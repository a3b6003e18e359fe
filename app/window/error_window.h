// TErrorWindow: the explanation window of an input error, with OK and a Help
// button that shows the longer explanation.
#pragma once

#include <string>

#include "platform/button.h"
#include "platform/readable_text.h"
#include "platform/window.h"

namespace plotvane {

// What the error window asks of the window that owns it.
class ErrorWindowOwner {
 public:
  virtual ~ErrorWindowOwner() = default;
  // Selects the marked text in the field of the error again, if there is one.
  virtual void MarkErrorField() = 0;
  // Gives the focus back: to the owner, then to the field of the error.
  virtual void FocusAfterError() = 0;
  virtual void ErrorWindowGone() = 0;
};

class TErrorWindow final : public TWindow {
 public:
  TErrorWindow(TWindow* owner, ErrorWindowOwner& host, int code, std::string text);
  ~TErrorWindow() override;

  int Code() const { return code_; }
  // The message as it is shown.
  std::string Message() const;
  TButton& OkButton() { return *ok_; }
  TButton& HelpButton() { return *help_; }

 protected:
  void SetupWindow() override;
  void Paint(QPainter& painter, const TRect& area) override;

 private:
  void ShowExplanation();

  ErrorWindowOwner& host_;
  int code_;
  std::string text_;
  TButton* ok_;
  TButton* help_;
  TReadableText* readable_;
};

}  // namespace plotvane
