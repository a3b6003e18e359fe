/*
 * Works on the system's printer list: it names the printers for the dialog, finds the current
 * choice among them and turns a selected name into a new choice. Choosing looks up the entry's
 * value, splits it into driver and port, and stores them only when both are there.
 */
#include "printing/printer_devices.h"

#include <algorithm>

namespace plotvane {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

bool IsSeparator(char c) { return c == ',' || c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> ListedPrinters(const DevicesSection& devices) {
  std::vector<std::string> names;
  for (const DeviceEntry& entry : devices) {
    // Ends the whole list instead of skipping one entry, so shorter names after an overlong one
    // are not listed either.
    if (entry.name.size() >= kLongestPrinterName || names.size() == kMaxListedPrinters) break;
    names.push_back(entry.name);
  }
  // Names that differ only in case compare equal and keep the system's order.
  std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
  return names;
}

int ChosenPrinterIndex(const std::vector<std::string>& listed, const PrinterChoice& choice) {
  if (!choice.chosen) return -1;
  const std::string_view device = choice.device.View();
  for (std::size_t i = 0; i < listed.size(); ++i) {
    // A prefix match: a choice of "Laser" also finds "Laser 2" if no earlier name fits. An empty
    // device name would match the first entry.
    if (std::string_view(listed[i]).substr(0, device.size()) == device) return static_cast<int>(i);
  }
  return -1;
}

DriverAndPort SplitDeviceValue(std::string_view value) {
  value = value.substr(0, kLongestDeviceValue);
  std::string words[2];
  std::size_t at = 0;
  // A run of separators counts as one, so "PDF,,FILE:" gives "PDF" and "FILE:". With "A,B,C" the
  // third word is ignored.
  for (std::string& word : words) {
    while (at < value.size() && IsSeparator(value[at])) ++at;
    const std::size_t start = at;
    while (at < value.size() && !IsSeparator(value[at])) ++at;
    word = std::string(value.substr(start, at - start));
  }
  return DriverAndPort{words[0], words[1]};
}

std::optional<std::string> DeviceValue(const DevicesSection& devices, std::string_view name) {
  for (const DeviceEntry& entry : devices) {
    // Case matters here, unlike in the sorting, and the first of several equal names wins.
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

bool ChoosePrinter(PrinterChoice& choice, const DevicesSection& devices, std::string_view name) {
  const std::optional<std::string> value = DeviceValue(devices, name);
  if (!value) return false;
  const DriverAndPort parts = SplitDeviceValue(*value);
  // Tested before the first assignment, so a refused entry cannot leave a mix of old and new
  // fields.
  if (!parts.Complete()) return false;
  choice.device = name;
  choice.driver = std::string_view(parts.driver);
  choice.port = std::string_view(parts.port);
  choice.chosen = true;
  return true;
}

}  // namespace plotvane
