// The print job: opens the chosen printer, bounds the size to it, shows
// the printing window and prints the graph with the two equation texts as
// one page, asking the abort procedure between its drawing steps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "equations/analysis.h"
#include "graph/drawing_surface.h"
#include "printing/print_state.h"

namespace plotvane {

// Error 42, "Error:\n\nCannot print.".
constexpr int kErrCannotPrint = 42;
// The printing window's title and the document's name (texts 795, 796).
constexpr int kPrintingWindowTitleText = 795;
constexpr int kPrintDocumentNameText = 796;

// The printable area of an opened printer's page.
struct PrintablePage {
  double widthMm = 0;
  double heightMm = 0;
  double unitsPerMm = 0;  // device units
};

// The largest side of the printed square on `page`: the labels beside the
// square (about an eighth of its side) and the two equation lines under
// it (40 mm) still fit, and every coordinate stays a 16-bit number.
std::uint16_t MaximumPrintSize(const PrintablePage& page);

// An opened printer as the job drives it.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  virtual PrintablePage Page() const = 0;
  virtual bool StartDocument(const std::string& name) = 0;
  // The surface of the new page, with the font to print in; valid until
  // EndPage or AbandonDocument. Null when the page cannot be started.
  virtual DrawingSurface* StartPage() = 0;
  virtual bool EndPage() = 0;
  // Completes the document: the printer gets it, a file is written whole.
  virtual bool EndDocument() = 0;
  // Throws the document away: nothing is printed, no file is written.
  virtual void AbandonDocument() = 0;
};

// What a job needs from the platform and the windows around it.
class PrintJobHost {
 public:
  virtual ~PrintJobHost() = default;
  // Opens the chosen printer, or the default one when none is chosen.
  // Null with `cancelled` set when the user declined (the PDF printer's
  // file name), null without it when the printer cannot be opened.
  virtual std::unique_ptr<PrinterDevice> OpenPrinter(const PrinterChoice& choice, bool& cancelled) = 0;
  virtual void OpenPrintingWindow(const std::string& title) = 0;
  // Also when its Cancel has closed it already.
  virtual void ClosePrintingWindow() = 0;
  // Dispatches every message queued for the application: the printing
  // window's Cancel among them, and the main window's paints and keys.
  virtual void DispatchMessages() = 0;
};

// The abort procedure: while the abort flag is clear the queued messages
// are dispatched; true to go on printing, false to stop.
bool AbortProc(PrintState& print, PrintJobHost& host);

enum class PrintOutcome {
  Printed,
  NotStarted,  // the user declined, or a job is running already
  Stopped,     // Cancel in the printing window: the document was abandoned
  Failed,      // error 42 was reported
};

// The job, with the texts of the two equation fields of `ui` under the
// graph. A failure reports error 42 to `ui` (owned by the main window).
PrintOutcome RunPrintJob(Session& session, PrintState& print, PrintJobHost& host, UserInterface& ui);

}  // namespace plotvane
