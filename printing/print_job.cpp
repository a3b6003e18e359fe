#include "printing/print_job.h"

#include <algorithm>
#include <cmath>

#include "graph/plot.h"
#include "language/input_errors.h"
#include "printing/print_size.h"
#include "resources/string_table.h"

namespace plotvane {
namespace {

constexpr double kLabelShare = 8.0 / 9.0;   // of the printable width, for the square
constexpr double kEquationLinesMm = 40;     // under the square
constexpr double kLargestCoordinate = 32767 / 1.25;  // the labels right of the square included

// Marks the job as running and closes the printing window however the job
// ends.
class RunningJob {
 public:
  RunningJob(PrintState& print, PrintJobHost& host) : print_(print), host_(host) { print_.jobRunning = true; }
  ~RunningJob() {
    CloseWindow();
    print_.jobRunning = false;
  }
  RunningJob(const RunningJob&) = delete;
  RunningJob& operator=(const RunningJob&) = delete;

  void OpenWindow() {
    print_.abortFlag = 0;
    host_.OpenPrintingWindow(StringText(kPrintingWindowTitleText));
    windowOpen_ = true;
  }
  void CloseWindow() {
    if (windowOpen_) host_.ClosePrintingWindow();
    windowOpen_ = false;
  }

 private:
  PrintState& print_;
  PrintJobHost& host_;
  bool windowOpen_ = false;
};

PrintOutcome Report(PrintOutcome outcome, UserInterface& ui) {
  if (outcome == PrintOutcome::Failed) {
    ErrorState noField;  // a printer failure marks no field
    ReportInputError(ui, noField, kErrCannotPrint);
  }
  return outcome;
}

// Steps 4 and 5 on an opened printer: the page, or an abandoned document
// when the abort procedure says stop.
PrintOutcome PrintPage(Session& session, PrintState& print, PrinterDevice& printer, PrintJobHost& host,
                       InputField& field1, InputField& field2) {
  const auto keepPrinting = [&] { return AbortProc(print, host); };
  if (!printer.StartDocument(StringText(kPrintDocumentNameText))) return PrintOutcome::Failed;
  if (!keepPrinting()) {
    printer.AbandonDocument();
    return PrintOutcome::Stopped;
  }
  DrawingSurface* surface = printer.StartPage();
  if (!surface) {
    printer.AbandonDocument();
    return PrintOutcome::Failed;
  }
  const std::string text1 = field1.Text();
  const std::string text2 = field2.Text();
  const int side = static_cast<int>(std::lround(print.printSize * printer.Page().unitsPerMm));
  GraphView view;  // a printed page leaves the screen's mapping alone
  DrawGraph(*surface, PlotDevice::Printer, 0, side, side, 0, session, view, PrintedEquations{text1, text2},
            keepPrinting);
  if (!keepPrinting()) {
    printer.AbandonDocument();
    return PrintOutcome::Stopped;
  }
  if (!printer.EndPage() || !printer.EndDocument()) {
    printer.AbandonDocument();
    return PrintOutcome::Failed;
  }
  return PrintOutcome::Printed;
}

}  // namespace

std::uint16_t MaximumPrintSize(const PrintablePage& page) {
  double side = std::min(page.widthMm * kLabelShare, page.heightMm - kEquationLinesMm);
  if (page.unitsPerMm > 0) side = std::min(side, kLargestCoordinate / page.unitsPerMm);
  return static_cast<std::uint16_t>(std::clamp(std::floor(side), double{kMinimumPrintSize}, 32767.0));
}

bool AbortProc(PrintState& print, PrintJobHost& host) {
  if (print.abortFlag == 0) host.DispatchMessages();
  return print.abortFlag == 0;
}

PrintOutcome RunPrintJob(Session& session, PrintState& print, PrintJobHost& host, UserInterface& ui) {
  if (print.jobRunning) return PrintOutcome::NotStarted;
  PrintOutcome outcome;
  {
    RunningJob job(print, host);
    bool cancelled = false;
    const std::unique_ptr<PrinterDevice> printer = host.OpenPrinter(print.printer, cancelled);
    if (!printer) return Report(cancelled ? PrintOutcome::NotStarted : PrintOutcome::Failed, ui);
    print.maximumSize = MaximumPrintSize(printer->Page());
    print.printSize = BoundPrintSize(print.printSize, print.maximumSize);
    job.OpenWindow();
    outcome = PrintPage(session, print, *printer, host, ui.Field(kEquationField1), ui.Field(kEquationField2));
  }  // the window is closed and the printer released before a failure is told
  return Report(outcome, ui);
}

}  // namespace plotvane
