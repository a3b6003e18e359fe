#include "language/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include "language/math_functions.h"
#include "resources/number_chars.h"
#include "resources/string_table.h"

namespace plotvane {
namespace {

constexpr int kMaxDigits = 15;

// Room for the fixed form of the largest double (309 integer digits) with
// sign, point and every precision this file asks for.
constexpr std::size_t kWorkSize = 400;

// How a number is written: exponent form or not, a digit count, and the
// decimal magnitude that decides between the two ways of writing it.
struct WrittenForm {
  bool exponent;
  int digits;
  int magnitude;
};

// floor(log10 x) for a positive finite x; 0 for zero (and for values that a
// normalized axis never holds).
int DecimalMagnitude(double x) {
  if (!(x > 0) || !std::isfinite(x)) return 0;
  return static_cast<int>(std::floor(std::log10(x)));
}

WrittenForm ResultForm(double v, const NumberFormat& format) {
  WrittenForm form{format.floatingPoint != 0, std::clamp<int>(format.digits, 0, kMaxDigits),
                   DecimalMagnitude(std::fabs(v))};
  // Fixed point would need more than eight integer digits or more decimals
  // than allowed: floating point with at least six digits instead.
  if (!form.exponent && (form.magnitude > 7 || form.magnitude < -form.digits)) {
    form.exponent = true;
    form.digits = std::max(form.digits, 6);
  }
  return form;
}

bool NearlyWhole(double p) {
  return std::fabs(p - RoundToInt16(static_cast<float>(p))) <= 0.001;
}

// All labels of one axis share the form that its range calls for.
WrittenForm AxisLabelForm(double from, double to) {
  const double range = std::fabs(to - from);
  int step = DecimalMagnitude(range);  // the decimal place of the label step
  const double scale = std::pow(10.0, -step);
  if (!NearlyWhole(range * scale) || !NearlyWhole(from * scale)) --step;
  const int magnitude = DecimalMagnitude(std::max(std::fabs(from), std::fabs(to)));
  if (magnitude > 5 || magnitude < -4) {
    return {true, std::clamp(magnitude + 1 - step, 1, kMaxDigits), magnitude};
  }
  // A normalized axis never needs more than 15 decimals; the bound keeps
  // a degenerate range from asking for hundreds.
  return {false, step < 0 ? std::min(-step, kMaxDigits) : 0, magnitude};
}

// The text of "%.*lf" in the C locale.
std::string Fixed(double v, int decimals) {
  char work[kWorkSize];
  const auto [end, ec] = NumberToChars(work, work + sizeof work, v, NumberForm::Fixed, decimals);
  return ec == std::errc() ? std::string(work, end) : std::string();
}

// The text of "%.*lE" in the C locale: a sign and at least two digits in
// the exponent (1.5E-06, 1E+06).
std::string Scientific(double v, int precision) {
  if (precision < 0) precision = 6;  // printf takes a negative precision as none given
  char work[kWorkSize];
  const auto [end, ec] =
      NumberToChars(work, work + sizeof work, v, NumberForm::Scientific, precision);
  if (ec != std::errc()) return std::string();
  std::string text(work, end);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

bool ReadsBackAs(const std::string& text, double v) {
  double parsed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = NumberFromChars(text.data(), end, parsed);
  return ec == std::errc() && stop == end && parsed == v;
}

bool HasPoint(const std::string& text) { return text.find('.') != std::string::npos; }

// Floating point without exponent: an exact value drops its trailing
// zeros, a rounded one keeps all its digits so the user sees it is rounded.
std::string FloatingWithoutExponent(double v, const WrittenForm& form) {
  const int decimals = std::max(form.digits - form.magnitude - 1, 0);
  std::string text = Fixed(v, decimals);
  if (decimals > 0 && !text.empty() && text.back() == '0' && HasPoint(text) && ReadsBackAs(text, v)) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string WriteDigits(double v, const WrittenForm& form) {
  if (!form.exponent) return Fixed(v, form.digits);
  if ((form.magnitude >= 6 && form.magnitude > form.digits) || form.magnitude <= -4) {
    return Scientific(v, form.digits - 1);
  }
  return FloatingWithoutExponent(v, form);
}

// "1.0000E+06" becomes "1.0000E6", for results "1E6" when that is exact, and
// with powers of ten "1*10^6"; "1.5E-06" becomes "1.5*10^(-6)".
void CleanUpExponent(std::string& text, double v, bool isResult, bool powerOfTen) {
  std::size_t e = text.find('e');
  if (e != std::string::npos) text[e] = 'E';
  e = text.find('E');
  if (e == std::string::npos) return;
  if (e + 1 < text.size() && text[e + 1] == '+') text.erase(e + 1, 1);
  std::size_t firstDigit = e + 1;
  if (firstDigit < text.size() && text[firstDigit] == '-') ++firstDigit;
  if (firstDigit < text.size() && text[firstDigit] == '0') text.erase(firstDigit, 1);

  if (isResult && HasPoint(text) && ReadsBackAs(text, v)) {
    while (e > 0 && text[e - 1] == '0') text.erase(--e, 1);
    if (e > 0 && text[e - 1] == '.') text.erase(--e, 1);
  }
  if (powerOfTen) {
    const std::string exponent = text.substr(e + 1);
    text.erase(e);
    if (!exponent.empty() && exponent[0] == '-') {
      text += "*10^(" + exponent + ")";
    } else {
      text += "*10^" + exponent;
    }
  }
}

std::string SpecialText(ValueClass c) {
  const int id = c == ValueClass::MinusInfinity  ? kStrMinusInfinity
                 : c == ValueClass::PlusInfinity ? kStrInfinity
                                                 : kStrNotDefined;
  const char* text = StringText(id);
  return text ? std::string(text) : std::string();
}

std::string FormatText(double v, FormatKind kind, const NumberFormat& format, const Axes& axes) {
  const ValueClass c = ClassifyX(v, axes);
  if (IsSpecial(c)) return SpecialText(c);
  if (v == 0) v = 0.0;  // -0 is written as 0

  WrittenForm form{};
  switch (kind) {
    case FormatKind::XAxisLabel: form = AxisLabelForm(axes.xFrom, axes.xTo); break;
    case FormatKind::YAxisLabel: form = AxisLabelForm(axes.yFrom, axes.yTo); break;
    default: form = ResultForm(v, format); break;
  }
  std::string text = WriteDigits(v, form);
  CleanUpExponent(text, v, kind == FormatKind::Result, format.powerOfTen != 0);
  if (format.pointSeparator == 0) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text[point] = ',';
  }
  return text;
}

}  // namespace

void FormatNumber(char* buffer, std::size_t size, double v, FormatKind kind,
                  const NumberFormat& format, const Axes& axes) {
  if (size == 0) return;
  const std::string text = FormatText(v, kind, format, axes);
  const std::size_t length = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

std::string FormatNumber(double v, FormatKind kind, const NumberFormat& format, const Axes& axes) {
  return FormatText(v, kind, format, axes);
}

}  // namespace plotvane
