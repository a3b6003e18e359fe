// TLogFileWindow: the four choices of the log, with OK, Cancel and Help.
#pragma once

#include <array>

#include "app/window/tool_window.h"
#include "platform/button.h"
#include "platform/radio_button.h"
#include "platform/static_text.h"

namespace plotvane {

class TLogFileWindow final : public TToolWindow {
 public:
  explicit TLogFileWindow(TGraphWindow& main);

  // "Save all equations", "Save only errors", "No log-file", "Delete log-file".
  TRadioButton& Choice(int i) { return *choices_.at(i); }
  TButton& OkButton() { return *ok_; }
  TButton& CancelButton() { return *cancel_; }
  // Where the log is kept, or would be kept after OK.
  std::string PlaceText() const { return place_->Text(); }

 protected:
  void SetupWindow() override;
  TWindow* FocusAfterErrorControl() override { return ok_; }

 private:
  void Ok();
  void Cancel();

  std::array<TRadioButton*, 4> choices_{};
  TButton* ok_ = nullptr;
  TButton* cancel_ = nullptr;
  TStatic* place_ = nullptr;
};

}  // namespace plotvane
