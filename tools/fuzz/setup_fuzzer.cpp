// Setup files come from other people: any bytes are read without overrun,
// and what is read survives a save and a second read unchanged.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/setup_file.h"

namespace {

using plotvane::SetupContents;

// What reading a setup into the program does with the axes.
SetupContents ReadAsTheProgramDoes(std::string_view bytes) {
  SetupContents contents;
  contents.buttons.SetDefault();
  const plotvane::Axes before = contents.axes;
  plotvane::ReadSetupText(bytes, contents);
  plotvane::NormalizeAxesOrRestore(contents.axes, before);
  return contents;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const SetupContents first = ReadAsTheProgramDoes(std::string_view(reinterpret_cast<const char*>(data), size));
  Check(first.buttons.count >= 0 && first.buttons.count <= plotvane::kButtonSlotCount);
  for (int k = 0; k < plotvane::kButtonSlotCount; ++k) {
    const plotvane::ButtonSlot& slot = first.buttons.entries[k];
    Check(slot.defined == (k < first.buttons.count));
    Check(slot.name.View().size() <= 19 && slot.formula1.View().size() <= 199 && slot.formula2.View().size() <= 199);
  }
  Check(first.color >= 0 && first.color <= 8 && first.logMode >= 0 && first.logMode <= 2);
  Check(first.format.digits >= 0 && first.format.digits <= 15);
  Check(plotvane::AxesFitTheFrame(first.axes));

  // A save and a second read give the same settings. The axes are saved
  // with six digits, so a limit may move by that rounding and then to the
  // next whole step when it is normalized again (and a little more, for
  // the float grid).
  const SetupContents second = ReadAsTheProgramDoes(plotvane::SetupText("fuzz", first));
  SetupContents secondWithFirstAxes = second;
  secondWithFirstAxes.axes = first.axes;
  Check(plotvane::SetupText("fuzz", secondWithFirstAxes) == plotvane::SetupText("fuzz", first));
  const plotvane::Axes& a = first.axes;
  const plotvane::Axes& b = second.axes;
  auto near = [](double u, double v, double step) {
    return std::fabs(u - v) <= 1.5 * step + 1e-5 * std::max(std::fabs(u), std::fabs(v));
  };
  // Limits that six digits cannot tell apart come back as an empty range,
  // which the reading refuses: those axes are not compared.
  auto distinct = [](float from, float to) {
    char f[32], t[32];
    std::snprintf(f, sizeof f, "%g", static_cast<double>(from));
    std::snprintf(t, sizeof t, "%g", static_cast<double>(to));
    return std::strtod(t, nullptr) > std::strtod(f, nullptr);
  };
  // Near the end of the float range the rounding can carry a normalized
  // limit past it: then the second read refuses those axes too.
  auto nearFloatLimit = [](const plotvane::Axes& axes) {
    for (float v : {axes.xFrom, axes.xTo, axes.yFrom, axes.yTo}) {
      if (std::fabs(v) > 1e37f) return true;
    }
    return false;
  };
  if (distinct(a.xFrom, a.xTo) && distinct(a.yFrom, a.yTo) && !nearFloatLimit(a)) {
    const double xStep = std::max(a.xStep, b.xStep), yStep = std::max(a.yStep, b.yStep);
    Check(near(a.xFrom, b.xFrom, xStep) && near(a.xTo, b.xTo, xStep));
    Check(near(a.yFrom, b.yFrom, yStep) && near(a.yTo, b.yTo, yStep));
  }
  return 0;
}
