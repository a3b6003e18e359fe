// What printing keeps for the whole run: the side of the printed square,
// the printer the user chose and the abort flag of a running job. Setups
// do not save any of it.
#pragma once

#include <cstdint>

#include "language/fixed_text.h"

namespace plotvane {

// The printer of the "Select printer" dialog: device name, driver and port,
// at most 99 characters each.
struct PrinterChoice {
  static constexpr std::size_t kTextSize = 100;
  FixedText<kTextSize> device;
  FixedText<kTextSize> driver;
  FixedText<kTextSize> port;
  bool chosen = false;  // false: none chosen yet, the job takes the default
};

struct PrintState {
  // The side of the printed square in millimetres; 0 is the largest size.
  std::uint16_t printSize = 0;
  // The largest side the last opened printer allows; 0 until a job has
  // opened one.
  std::uint16_t maximumSize = 0;
  PrinterChoice printer;
  // Set to 1 by the printing window's Cancel; a job clears it first.
  std::int16_t abortFlag = 0;
  // While a job runs the application keeps dispatching messages, so the
  // Print command can come again; a second job does not start meanwhile.
  bool jobRunning = false;
};

}  // namespace plotvane
