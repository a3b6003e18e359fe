// The decimal separator a first start takes from the user's locale: a
// teacher's setup file keeps its own, and under C or POSIX the program's
// own comma stays. Reading and writing numbers never depends on the locale.
#pragma once

#include <optional>
#include <string_view>

namespace plotvane {

// Whether results are written with a decimal point (true) or comma (false)
// under the numeric locale named `localeName` whose decimal mark is
// `decimalMark`; nothing under C, POSIX or an unnamed locale.
std::optional<bool> LocaleDecimalPoint(std::string_view localeName, char decimalMark);

// The same for this process's numeric locale (as setlocale left it).
std::optional<bool> ProcessLocaleDecimalPoint();

}  // namespace plotvane
