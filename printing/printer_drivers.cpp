/*
 * Maps driver words to the drivers built into the program, builds list values from those same
 * words, and resolves a selected printer to its setup target.
 */
#include "printing/printer_drivers.h"

#include <algorithm>

namespace plotvane {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // The sizes must be compared first: std::equal takes its length from `a` alone and would read
  // past a shorter `b`.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<PrinterDriver> KnownDriver(std::string_view word) {
  if (SameIgnoringCase(word, kSystemDriverWord)) return PrinterDriver::System;
  if (SameIgnoringCase(word, kPdfDriverWord)) return PrinterDriver::PdfFile;
  return std::nullopt;
}

std::string DriverFileName(std::string_view driverWord) { return std::string(driverWord) + ".DRV"; }

std::string PdfPrinterValue() { return std::string(kPdfDriverWord) + "," + kPdfPrinterPort; }

std::string SystemPrinterValue(std::string_view queue) { return std::string(kSystemDriverWord) + "," + std::string(queue); }

PrinterSetupTarget FindPrinterSetup(const DevicesSection& devices, std::string_view name) {
  PrinterSetupTarget target;
  target.device = std::string(name);
  // A missing entry is treated as an empty value, which leaves driver, port and file name empty.
  const DriverAndPort parts = SplitDeviceValue(DeviceValue(devices, name).value_or(std::string()));
  if (!parts.driver.empty()) target.driverFile = DriverFileName(parts.driver);
  target.port = parts.port;
  // The file name is already set by now, so "CUPS" without a port yields no driver but still
  // "CUPS.DRV" for the error message.
  if (parts.Complete()) target.driver = KnownDriver(parts.driver);
  return target;
}

}  // namespace plotvane
