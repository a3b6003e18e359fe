// The "devices" list: the system's printers by name, each with a value of
// the form driver, comma, port (optionally more ports), and the printer
// choice that the Select printer dialog makes from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/print_state.h"

namespace plotvane {

struct DeviceEntry {
  std::string name;   // the device name the list shows
  std::string value;  // "driver,port"
};

// In the order the system gives them.
using DevicesSection = std::vector<DeviceEntry>;

constexpr std::size_t kMaxListedPrinters = 100;
// A name this long or longer ends the list.
constexpr std::size_t kLongestPrinterName = 50;
// Only this much of a value is read.
constexpr std::size_t kLongestDeviceValue = 499;

// The names the Select printer dialog lists, sorted without regard to
// case: the section's names up to the first one of 50 characters or more,
// at most 100.
std::vector<std::string> ListedPrinters(const DevicesSection& devices);

// The place in `listed` of the first name that begins with the chosen
// device's name; -1 when none was chosen or none matches.
int ChosenPrinterIndex(const std::vector<std::string>& listed, const PrinterChoice& choice);

struct DriverAndPort {
  std::string driver;  // empty when the value has no word
  std::string port;    // empty when it has only one
  bool Complete() const { return !driver.empty() && !port.empty(); }
};

// The first two words of a value split at commas and blanks.
DriverAndPort SplitDeviceValue(std::string_view value);

// The value of the entry `name`, or nothing when the section has no such entry.
std::optional<std::string> DeviceValue(const DevicesSection& devices, std::string_view name);

// OK of the Select printer dialog for the selected entry: a value with a
// driver and a port makes (name, driver, port) the choice, each cut to 99
// characters; anything else keeps the previous choice. True when it chose.
bool ChoosePrinter(PrinterChoice& choice, const DevicesSection& devices, std::string_view name);

}  // namespace plotvane
