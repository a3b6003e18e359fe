#include "app/window/print_command.h"

#include "app/logic/print_command.h"
#include "app/window/graph_window.h"
#include "app/window/print_dialog.h"
#include "app/window/printing_window.h"
#include "platform/application.h"
#include "platform/file_dialog.h"
#include "platform/printers.h"
#include "printing/print_job.h"
#include "resources/help_topics.h"
#include "resources/window_texts.h"
#include "platform/resource_text.h"

namespace plotvane {
namespace {

// The job's windows: the PDF printer's file question, the printing window
// and the application's messages while the job runs.
class WindowPrintHost final : public PrintJobHost {
 public:
  explicit WindowPrintHost(TGraphWindow& main) : main_(main) {}

  std::unique_ptr<PrinterDevice> OpenPrinter(const PrinterChoice& choice, bool& cancelled) override {
    return OpenChosenPrinter(
        main_.Printers(), choice,
        [this](std::string& path) {
          TFileDialog dialog(&main_, FileDialogMode::Save, path, ResourceText(kTextPrintToPdfTitle));
          return main_.GetApplication().ExecDialog(dialog) == kIdOk;
        },
        cancelled);
  }
  // The main window still paints during the job but takes no input: a
  // command such as Exit would take away the window the job reports to.
  void OpenPrintingWindow(const std::string& title) override {
    main_.EnableWindow(false);
    auto* window = new TPrintingWindow(&main_, title, kHelpPrinting, main_.State().print, &printing_);
    window->Create();
  }
  void ClosePrintingWindow() override {
    main_.EnableWindow(true);
    if (printing_) {
      printing_->Destroy();  // gives the focus back to the main window
    } else {
      main_.SetFocus();
    }
  }
  void DispatchMessages() override { main_.GetApplication().DispatchPendingMessages(); }

 private:
  TGraphWindow& main_;
  TPrintingWindow* printing_ = nullptr;  // null while there is none
};

}  // namespace

void PrintGraph(TGraphWindow& window, const PrinterServices& services) {
  ProgramState& state = window.State();
  if (!ReadyToPrint(state, window)) return;
  TPrintDialog dialog(&window, state.print, services);
  if (window.GetApplication().ExecDialog(dialog) != kIdOk) return;
  WindowPrintHost host(window);
  RunPrintJob(state.session, state.print, host, window);
}

void PrintGraph(TGraphWindow& window) { PrintGraph(window, PrinterServices::System(window.Printers())); }

}  // namespace plotvane
