/*
 * Turns the process's numeric locale into a yes or no for the decimal point, or into no answer
 * where the locale settles nothing.
 */
#include "app/logic/locale_numbers.h"

#include <clocale>

namespace plotvane {

std::optional<bool> LocaleDecimalPoint(std::string_view localeName, char decimalMark) {
  // The codeset is cut off, so "C.UTF-8" counts as "C"; without a dot, find gives npos and the
  // whole name stays.
  const std::string_view base = localeName.substr(0, localeName.find('.'));
  if (base.empty() || base == "C" || base == "POSIX") return std::nullopt;
  if (decimalMark == '.') return true;
  if (decimalMark == ',') return false;
  return std::nullopt;  // a mark the formula language does not read
}

std::optional<bool> ProcessLocaleDecimalPoint() {
  const char* name = std::setlocale(LC_NUMERIC, nullptr);
  const std::lconv* conventions = std::localeconv();
  if (!name || !conventions || !conventions->decimal_point) return std::nullopt;
  return LocaleDecimalPoint(name, conventions->decimal_point[0]);
}

}  // namespace plotvane
