// The PDF printer as a face of the program without windows reaches it:
// the platform makes it, the program's entry hands it over.
#pragma once

#include <memory>
#include <string>

#include "printing/print_job.h"

namespace plotvane {

class PdfPrinterFactory {
 public:
  virtual ~PdfPrinterFactory() = default;
  // A printer that writes its document to `path`, whole, when it ends;
  // null when no PDF printer can be made.
  virtual std::unique_ptr<PrinterDevice> OpenPdfPrinter(const std::string& path) = 0;
};

}  // namespace plotvane
