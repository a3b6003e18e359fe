// The printer drivers the program knows. A "devices" value names its
// driver by a word; only these words select a driver, so nothing named by
// the list is ever loaded as a library. Each driver's setup is the
// platform's page setup for that printer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "printing/printer_devices.h"

namespace plotvane {

enum class PrinterDriver {
  System,   // a printer of the system's print service, port = its queue
  PdfFile,  // writes a PDF file whose name the job asks for
};

constexpr char kSystemDriverWord[] = "CUPS";
constexpr char kPdfDriverWord[] = "PDF";
// The PDF printer of the "devices" list.
constexpr char kPdfPrinterName[] = "Print to PDF file";
constexpr char kPdfPrinterPort[] = "FILE:";

// Error 43, "Cannot find external printer driver %s", with the driver's file name.
constexpr int kErrNoPrinterDriver = 43;

// The driver a word selects (case is ignored), or nothing.
std::optional<PrinterDriver> KnownDriver(std::string_view word);
// What the word's driver file would be called: the word and ".DRV".
std::string DriverFileName(std::string_view driverWord);

// The "devices" value of the PDF printer, and of a printer of the system
// whose queue is `queue`.
std::string PdfPrinterValue();
std::string SystemPrinterValue(std::string_view queue);

// What "Setup" of the Select printer dialog works on: the known driver of
// the selected entry with its device and port, or, when the value, the
// driver word or the port is missing or the driver is not known, the
// driver file name for error 43 (empty when there was no driver word).
struct PrinterSetupTarget {
  std::optional<PrinterDriver> driver;
  std::string device;
  std::string port;
  std::string driverFile;
};

PrinterSetupTarget FindPrinterSetup(const DevicesSection& devices, std::string_view name);

}  // namespace plotvane
