// The printers of the print job on Qt: the system's print service through
// Qt's printer information, a PDF printer that writes a file, and each
// driver's setup, which is Qt's page setup dialog for that printer.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/offscreen_application.h"
#include "printing/pdf_printer.h"
#include "printing/print_job.h"
#include "printing/printer_devices.h"
#include "printing/printer_drivers.h"

namespace plotvane {

class TWindow;

// The page each printer's setup chose, by device name: kept for the later
// jobs of that printer by the face that owns it, for as long as it runs.
class PrinterPages {
 public:
  PrinterPages();
  ~PrinterPages();
  PrinterPages(const PrinterPages&) = delete;
  PrinterPages& operator=(const PrinterPages&) = delete;

  struct Layouts;

 private:
  friend std::unique_ptr<PrinterDevice> OpenSystemPrinter(const PrinterPages&, const std::string&);
  friend std::unique_ptr<PrinterDevice> OpenPdfFilePrinter(const PrinterPages&, const std::string&);
  friend void ShowPrinterSetup(PrinterPages&, PrinterDriver, const std::string&, const std::string&, TWindow*);
  std::unique_ptr<Layouts> layouts_;
};

// The "devices" list: every printer of the print service by its queue
// name, then the PDF printer. Without a print service only the PDF printer.
DevicesSection SystemDevices();

// Opens the chosen printer with its driver. With none chosen: the
// system's default printer, or the PDF printer when there is none. The
// PDF printer asks `askPdfPath` for the file name (false: the user
// declined, `cancelled` is set). Null when the printer cannot be opened.
std::unique_ptr<PrinterDevice> OpenChosenPrinter(const PrinterPages& pages, const PrinterChoice& choice,
                                                 const std::function<bool(std::string& path)>& askPdfPath,
                                                 bool& cancelled);

// A printer of the print service by its queue name.
std::unique_ptr<PrinterDevice> OpenSystemPrinter(const PrinterPages& pages, const std::string& queue);
// The PDF printer: an A4 page (or the layout its setup chose) kept in
// memory and written whole to `path` when the document ends.
std::unique_ptr<PrinterDevice> OpenPdfFilePrinter(const PrinterPages& pages, const std::string& path);

// The setup of a known driver for `device` on `port`: Qt's page setup
// dialog above `owner`. The page chosen there is used by the later jobs
// of that printer in this run.
void ShowPrinterSetup(PrinterPages& pages, PrinterDriver driver, const std::string& device, const std::string& port,
                      TWindow* owner);

// The PDF printer for a face without windows (the terminal calculator).
// Qt draws text only within a GUI application, so the first printer makes
// one on the offscreen platform when none exists; no display is needed.
class OffscreenPdfPrinting final : public PdfPrinterFactory {
 public:
  std::unique_ptr<PrinterDevice> OpenPdfPrinter(const std::string& path) override;

 private:
  OffscreenApplication application_;
  PrinterPages pages_;
};

}  // namespace plotvane
