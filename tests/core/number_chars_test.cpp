#include "resources/number_chars.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace plotvane {
namespace {

using ToChars = std::to_chars_result (*)(char*, char*, double);

// The string ends at result.ptr, because to_chars-style functions write no terminating zero. A
// failed conversion gives "(error)", which no expected text equals.
std::string Shortest(double v, ToChars convert) {
  char buffer[64];
  const auto result = convert(buffer, buffer + sizeof buffer, v);
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : "(error)";
}

// In fixed form the largest double has 309 digits before the point; with sign, point and 18
// decimals, the most asked for here, that makes 329 characters, so 400 hold them.
std::string WithPrecision(double v, NumberForm form, int precision, bool standIn) {
  char buffer[400];
  const auto result = standIn ? portable::NumberToChars(buffer, buffer + sizeof buffer, v, form, precision)
                              : NumberToChars(buffer, buffer + sizeof buffer, v, form, precision);
  return result.ec == std::errc() ? std::string(buffer, result.ptr) : "(error)";
}

// ReadWith starts its variable at the same 42, so a 42 in the result means that the conversion
// stored nothing.
struct Read {
  double value = 42;
  std::ptrdiff_t used = 0;
  std::errc ec = std::errc();
};

// The caller has to name T, as no argument carries it. A float is rounded and range-checked as a
// float; widening it to double afterwards is exact.
template <typename T>
Read ReadWith(const std::string& text, bool standIn) {
  T v = 42;
  const auto result = standIn ? portable::NumberFromChars(text.data(), text.data() + text.size(), v)
                              : NumberFromChars(text.data(), text.data() + text.size(), v);
  return {static_cast<double>(v), result.ptr - text.data(), result.ec};
}

// NumberToChars is overloaded; the return type ToChars selects the overload with three parameters.
ToChars ActiveShortest() { return NumberToChars; }
ToChars StandInShortest() { return portable::NumberToChars; }

// The texts the program relies on, in whichever build runs the tests.
TEST(NumberCharsTest, WritesTheDigitsOfTheCLibrary) {
  struct Case {
    double v;
    const char* shortest;
  };
  // The shorter of fixed and scientific form is expected, and fixed on a tie: 0.001 and 1e-03 both
  // have five characters. 2^64 has 20 digits against 22 characters for 1.8446744073709552e+19, so
  // it stays fixed.
  const std::vector<Case> cases = {
      {0.0, "0"},        {-0.0, "-0"},          {0.1, "0.1"},     {100, "100"},
      {1e15, "1e+15"},   {1e22, "1e+22"},       {1e21, "1e+21"},  {123456, "123456"},
      {1.5e-7, "1.5e-07"}, {0.001, "0.001"},    {5e-324, "5e-324"}, {1.7976931348623157e308, "1.7976931348623157e+308"},
      {18446744073709551616.0, "18446744073709551616"},  // the exact whole number, not ...552000
      {2.0 / 3, "0.6666666666666666"}, {-2.5, "-2.5"},
      {std::numeric_limits<double>::infinity(), "inf"}, {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shortest(c.v, ActiveShortest()), c.shortest) << c.v;
    EXPECT_EQ(Shortest(c.v, StandInShortest()), c.shortest) << c.v;
  }
  for (bool standIn : {false, true}) {
    EXPECT_EQ(WithPrecision(2.5, NumberForm::Fixed, 0, standIn), "2");  // ties to even, as printf
    EXPECT_EQ(WithPrecision(-1.0 / 3, NumberForm::Fixed, 4, standIn), "-0.3333");
    EXPECT_EQ(WithPrecision(1.5e-6, NumberForm::Scientific, 1, standIn), "1.5e-06");
    EXPECT_EQ(WithPrecision(1e6, NumberForm::Scientific, 0, standIn), "1e+06");
    EXPECT_EQ(WithPrecision(-10, NumberForm::General, 6, standIn), "-10");
    // General form stays fixed down to exponent -4, which this number has; 1234567 below has
    // exponent 6, which reaches the precision and turns scientific.
    EXPECT_EQ(WithPrecision(0.0001234567, NumberForm::General, 6, standIn), "0.000123457");
    EXPECT_EQ(WithPrecision(1234567, NumberForm::General, 6, standIn), "1.23457e+06");
    EXPECT_EQ(WithPrecision(1.0, NumberForm::Scientific, -1, standIn), "1.000000e+00");
    EXPECT_EQ(WithPrecision(std::nan(""), NumberForm::Fixed, 2, standIn), "nan");
  }
}

TEST(NumberCharsTest, TooSmallABufferIsRefused) {
  char buffer[3];
  for (bool standIn : {false, true}) {
    const auto result = standIn ? portable::NumberToChars(buffer, buffer + sizeof buffer, 1234.5)
                                : NumberToChars(buffer, buffer + sizeof buffer, 1234.5);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
  }
}

TEST(NumberCharsTest, ReadsTheGeneralFormAndNothingElse) {
  struct Case {
    const char* text;
    double value;  // 42: untouched
    std::ptrdiff_t used;
    std::errc ec;
  };
  const std::errc ok = std::errc(), bad = std::errc::invalid_argument, range = std::errc::result_out_of_range;
  const double inf = std::numeric_limits<double>::infinity();
  // Parsing stops at the first character that cannot continue the number: 1e ends after the 1, as
  // an exponent needs digits. A refused text uses nothing; a number out of range is used up whole
  // but leaves the value alone. 2e-324 is less than half the smallest double, about 4.9e-324, and
  // would round to zero.
  const std::vector<Case> cases = {
      {"2.5", 2.5, 3, ok},        {"-0.125e1x", -1.25, 8, ok}, {".5", 0.5, 2, ok},   {"5.", 5, 2, ok},
      {"1e", 1, 1, ok},           {"1e+", 1, 1, ok},           {"0x10", 0, 1, ok},   {"3,5", 3, 1, ok},
      {"+1", 42, 0, bad},         {" 1", 42, 0, bad},          {".", 42, 0, bad},    {"-", 42, 0, bad},
      {"inf", inf, 3, ok},        {"-Infinity", -inf, 9, ok},  {"infinit", inf, 3, ok},
      {"1e400", 42, 5, range},    {"1e-400", 42, 6, range},    {"2e-324", 42, 6, range},
      {"1e-320", 1e-320, 6, ok},  {"0e999999", 0, 8, ok},
  };
  for (const Case& c : cases) {
    for (bool standIn : {false, true}) {
      const Read r = ReadWith<double>(c.text, standIn);
      EXPECT_EQ(r.value, c.value) << c.text << (standIn ? " (stand-in)" : "");
      EXPECT_EQ(r.used, c.used) << c.text;
      EXPECT_EQ(r.ec, c.ec) << c.text;
    }
  }
  for (bool standIn : {false, true}) {
    // NaN differs from itself, so it cannot stand in the table above. The parenthesised part
    // counts when it is closed.
    const Read nan = ReadWith<double>("nan(abc)x", standIn);
    EXPECT_TRUE(std::isnan(nan.value));
    EXPECT_EQ(nan.used, 8);
    EXPECT_EQ(ReadWith<double>("nan(", standIn).used, 3);
    EXPECT_EQ(ReadWith<float>("1e-46", standIn).ec, std::errc::result_out_of_range) << "zero as a float";
    EXPECT_EQ(ReadWith<float>("1e39", standIn).ec, std::errc::result_out_of_range);
    EXPECT_EQ(ReadWith<float>("0.1", standIn).value, static_cast<double>(0.1f));
  }
}

// Whatever the user's locale, the point stays a point both ways.
TEST(NumberCharsTest, IgnoresTheLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 not installed";
  EXPECT_EQ(Shortest(2.5, StandInShortest()), "2.5");
  EXPECT_EQ(WithPrecision(0.25, NumberForm::Fixed, 2, true), "0.25");
  EXPECT_EQ(ReadWith<double>("2.5", true).value, 2.5);
  EXPECT_EQ(ReadWith<double>("2,5", true).used, 1);
  // The locale belongs to the whole process, so later tests would run in German without this.
  std::setlocale(LC_ALL, "C");
}

#if defined(__cpp_lib_to_chars)

// Numbers of every size, and the short decimals people type.
std::vector<double> SampleNumbers() {
  std::mt19937_64 random(20261225);
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    // Random bit patterns spread evenly over the exponents, which random values from a range would
    // not. Infinity and NaN are left out.
    const std::uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
  }
  std::uniform_int_distribution<int> mantissa(-99999, 99999), exponent(-30, 30);
  for (int i = 0; i < 20000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  for (int k = -1074; k <= 1023; ++k) values.push_back(std::ldexp(1.0, k));  // the powers of two, at their uneven gaps
  return values;
}

TEST(NumberCharsTest, TheStandInWritesWhatTheCppLibraryWrites) {
  const std::vector<double> values = SampleNumbers();
  // Ends the loop at ten shortest-form mismatches, so that a general disagreement does not print
  // thousands of failures.
  int differences = 0;
  for (std::size_t i = 0; i < values.size() && differences < 10; ++i) {
    const double v = values[i];
    const std::string expected = Shortest(v, ActiveShortest());
    const std::string got = Shortest(v, StandInShortest());
    if (got != expected) ++differences;
    EXPECT_EQ(got, expected) << "shortest of " << v;
    if (i % 16 != 0) continue;
    for (NumberForm form : {NumberForm::Fixed, NumberForm::Scientific, NumberForm::General}) {
      // Reached for every sixteenth number; the precision runs through 0 to 18, so index 16 gives
      // 1 and 304 gives 0 again.
      const int precision = static_cast<int>(i / 16 % 19);
      if (form == NumberForm::Fixed && std::fabs(v) > 1e40) continue;
      EXPECT_EQ(WithPrecision(v, form, precision, true), WithPrecision(v, form, precision, false))
          << v << " form " << static_cast<int>(form) << " precision " << precision;
    }
  }
}

TEST(NumberCharsTest, TheStandInReadsWhatTheCppLibraryReads) {
  const std::vector<double> values = SampleNumbers();
  for (std::size_t i = 0; i < values.size(); i += 7) {
    // 17 digits identify a double, while shorter texts usually lie between two and test the
    // rounding. Three digits can even leave the range: 1.797e308 becomes 1.8e+308.
    for (int precision : {3, 9, 17}) {
      const std::string text = WithPrecision(values[i], NumberForm::General, precision, false);
      const Read expected = ReadWith<double>(text, false), got = ReadWith<double>(text, true);
      EXPECT_EQ(got.value, expected.value) << text;
      EXPECT_EQ(got.used, expected.used) << text;
      EXPECT_EQ(got.ec, expected.ec) << text;
      const Read expectedFloat = ReadWith<float>(text, false), gotFloat = ReadWith<float>(text, true);
      EXPECT_EQ(gotFloat.ec, expectedFloat.ec) << text;
      if (expectedFloat.ec == std::errc()) {
        EXPECT_EQ(gotFloat.value, expectedFloat.value) << text;
      }
    }
  }
}

#endif

}  // namespace
}  // namespace plotvane
