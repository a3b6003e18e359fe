// TPrintingWindow: the small window shown while a job prints, with Cancel
// to stop it and Help. Help keeps the focus, so Enter shows the help text
// instead of stopping the job.
#pragma once

#include <string>

#include "platform/button.h"
#include "platform/window.h"
#include "printing/print_state.h"

namespace plotvane {

class TPrintingWindow final : public TWindow {
 public:
  static constexpr int kIdCancelButton = 9;
  static constexpr int kIdHelpButton = 3;

  // `known` points at this window while it exists and is null afterwards.
  TPrintingWindow(TWindow* parent, std::string title, int helpTopic, PrintState& print, TPrintingWindow** known);
  ~TPrintingWindow() override;

  TButton& CancelButton() { return *cancel_; }
  TButton& HelpButton() { return *help_; }

 protected:
  void SetupWindow() override;
  void Paint(QPainter& painter, const TRect& area) override;

 private:
  int helpTopic_;
  PrintState& print_;
  TPrintingWindow** known_;
  TButton* cancel_;
  TButton* help_;
};

}  // namespace plotvane
