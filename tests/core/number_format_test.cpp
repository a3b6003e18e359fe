/*
 * Checks the texts FormatNumber makes of a number, mostly through tables of a value and its
 * expected text. ExpectResults runs them for calculated results, where the text follows from the
 * NumberFormat, and ExpectXLabels for axis labels, where the range in Axes also decides the
 * decimals. Further tests cover the limits of the buffer version, digit counts out of range and
 * foreign locales.
 */
#include "language/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace plotvane {
namespace {

struct Row {
  double v;
  const char* text;
};

// Passes the values on unchecked, so 300 or -7 digits reach the formatter as they are. As the
// tables show, pointSeparator 1 gives a point and 0 a comma, floatingPoint 1 counts significant
// digits and 0 decimals, and powerOfTen 1 writes *10^ and 0 writes E.
NumberFormat Format(int digits, int pointSeparator, int floatingPoint, int powerOfTen) {
  NumberFormat f;
  f.digits = static_cast<std::int16_t>(digits);
  f.pointSeparator = static_cast<std::int16_t>(pointSeparator);
  f.floatingPoint = static_cast<std::int16_t>(floatingPoint);
  f.powerOfTen = static_cast<std::int16_t>(powerOfTen);
  return f;
}

void ExpectResults(const NumberFormat& format, const std::vector<Row>& rows) {
  const Axes axes;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.v);
    EXPECT_EQ(FormatNumber(row.v, FormatKind::Result, format, axes), row.text);
  }
}

Axes XRange(float from, float to) {
  Axes axes;
  axes.xFrom = from;
  axes.xTo = to;
  return axes;
}

void ExpectXLabels(const Axes& axes, const NumberFormat& format, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.v);
    EXPECT_EQ(FormatNumber(row.v, FormatKind::XAxisLabel, format, axes), row.text);
  }
}

const NumberFormat kPointFormat = Format(5, 1, 1, 1);

TEST(FormatNumberTest, InitialFormat) {
  // 100000 is still written out and 1000000 is not; downwards, 0.00123456 is written out and
  // 0.0001 is not. Negative exponents stand in parentheses, and a negative zero loses its sign.
  ExpectResults(NumberFormat{}, {
                                    {4, "4"},
                                    {0.25, "0,25"},
                                    {1.0 / 3, "0,33333"},
                                    {123.456, "123,46"},
                                    {100000, "100000"},
                                    {1000000, "1*10^6"},
                                    {1234567, "1,2346*10^6"},
                                    {0.0001, "1*10^(-4)"},
                                    {0.00123456, "0,0012346"},
                                    {-2.5, "-2,5"},
                                    {0, "0"},
                                    {-0.0, "0"},
                                    {-1e6, "-1*10^6"},
                                    {-1.5e-6, "-1,5*10^(-6)"},
                                    // rounded in exponent form: the zeros stay
                                    {1.20000001e-5, "1,2000*10^(-5)"},
                                    {1e100, "1*10^100"},
                                    {1.5e-10, "1,5*10^(-10)"},
                                });
}

TEST(FormatNumberTest, FixedPointTwoDecimals) {
  // Two decimals pad 2 to 2,00 but do not hide a small number: 0.001 shows as 0,001 rather than
  // 0,00. The exponent form has five decimals here, not two, as 1,23457*10^8 shows.
  ExpectResults(Format(2, 0, 0, 1), {
                                        {3.14159, "3,14"},
                                        {2, "2,00"},
                                        {-0.5, "-0,50"},
                                        {12345678, "12345678,00"},
                                        {1e9, "1*10^9"},
                                        {123456789, "1,23457*10^8"},
                                        {0.001, "0,001"},
                                        {0.01, "0,01"},
                                    });
}

TEST(FormatNumberTest, PointAndPlainExponent) {
  ExpectResults(Format(5, 1, 1, 0), {
                                        {1e6, "1E6"},
                                        {1.5e-6, "1.5E-6"},
                                        {1234567, "1.2346E6"},
                                        {2.0 / 3, "0.66667"},
                                        {1e-300, "1E-300"},
                                        {0.25, "0.25"},
                                    });
}

TEST(FormatNumberTest, ExactValuesLoseTheirZerosRoundedOnesKeepThem) {
  // 0.1 + 0.2 is 0.30000000000000004 as a double, so fifteen digits round it and its zeros stay.
  // The text 0.1 reads back as the very same double, so its zeros go.
  ExpectResults(Format(15, 1, 1, 1), {
                                         {0.1, "0.1"},
                                         {0.1 + 0.2, "0.300000000000000"},
                                         {1.0 / 3, "0.333333333333333"},
                                     });
}

TEST(FormatNumberTest, NoSignificantDigitsActsLikeAnOmittedPrecision) {
  // Zero significant digits: the exponent form falls back to six decimals.
  ExpectResults(Format(0, 1, 1, 1), {
                                        {1e6, "1*10^6"},
                                        {1234567, "1.234567*10^6"},
                                        {4, "4"},
                                    });
}

TEST(FormatNumberTest, SpecialValuesAreFinalTexts) {
  const double inf = std::numeric_limits<double>::infinity();
  const Axes axes;
  for (const FormatKind kind : {FormatKind::Result, FormatKind::XAxisLabel, FormatKind::YAxisLabel}) {
    for (const NumberFormat& format : {NumberFormat{}, kPointFormat}) {
      EXPECT_EQ(FormatNumber(inf, kind, format, axes), "infinity");
      EXPECT_EQ(FormatNumber(-inf, kind, format, axes), "- infinity");
      EXPECT_EQ(FormatNumber(std::nan(""), kind, format, axes), "not defined");
    }
  }
}

TEST(FormatNumberTest, AxisLabelsWithoutDecimals) {
  ExpectXLabels(XRange(-10, 10), kPointFormat, {{-10, "-10"}, {10, "10"}, {0, "0"}, {-0.0, "0"}});
}

// The range 0 .. 2.5 calls for one decimal, and zero gets it as well. In the last row 0.25 and
// 2.75 are exact ties at one decimal and go to the even digit: 0.2 and 2.8.
TEST(FormatNumberTest, AxisLabelsWithDecimals) {
  ExpectXLabels(XRange(0, 2.5f), kPointFormat, {{0, "0.0"}, {-0.0, "0.0"}, {2.5, "2.5"}});
  ExpectXLabels(XRange(0, 2.5f), NumberFormat{}, {{0, "0,0"}, {2.5, "2,5"}});
  ExpectXLabels(XRange(0.001f, 0.004f), kPointFormat, {{0.001f, "0.001"}, {0.004f, "0.004"}});
  // The start alone can call for a decimal: 1.5 .. 3.5 steps by 2.
  ExpectXLabels(XRange(1.5f, 3.5f), kPointFormat, {{1.5, "1.5"}, {3.5, "3.5"}});
  // The step place moves down once only, even when the start would ask again.
  ExpectXLabels(XRange(0.25f, 2.75f), kPointFormat, {{0.25, "0.2"}, {2.75, "2.8"}});
}

TEST(FormatNumberTest, AxisLabelsWithPowersOfTen) {
  // Zero has no power of ten of its own and is written with exponent 0, even beside labels that
  // carry 10^6.
  ExpectXLabels(XRange(0, 1e6f), kPointFormat, {{1e6, "1*10^6"}, {0, "0*10^0"}, {5e5, "5*10^5"}});
  ExpectXLabels(XRange(0, 1e6f), Format(5, 1, 1, 0), {{1e6, "1E6"}, {0, "0E0"}});
  // Labels keep their zeros before the exponent, and use the comma.
  ExpectXLabels(XRange(0, 1.5e6f), NumberFormat{}, {{1.5e6, "1,5*10^6"}, {0, "0,0*10^0"}});
  ExpectXLabels(XRange(0, 2e-5f), kPointFormat, {{2e-5f, "2*10^(-5)"}, {0, "0*10^0"}});
}

TEST(FormatNumberTest, EachAxisUsesItsOwnRange) {
  // The same zero is 0 on the x axis, whose limits are whole, and 0.0 on the y axis, whose upper
  // limit is 2.5.
  Axes axes = XRange(-10, 10);
  axes.yFrom = 0;
  axes.yTo = 2.5f;
  EXPECT_EQ(FormatNumber(0, FormatKind::XAxisLabel, kPointFormat, axes), "0");
  EXPECT_EQ(FormatNumber(0, FormatKind::YAxisLabel, kPointFormat, axes), "0.0");
}

TEST(FormatNumberTest, BufferIsTruncatedAndTerminated) {
  const Axes axes;
  char buffer[kNumberTextSize];
  // The fill reveals a byte written past the size given, as checked at buffer[4].
  std::memset(buffer, 'x', sizeof buffer);
  // The size includes the terminating zero: 4 leaves three characters of 1,2346*10^6.
  FormatNumber(buffer, 4, 1234567, FormatKind::Result, NumberFormat{}, axes);
  EXPECT_STREQ(buffer, "1,2");
  EXPECT_EQ(buffer[4], 'x');

  FormatNumber(buffer, 1, 4, FormatKind::Result, NumberFormat{}, axes);
  EXPECT_STREQ(buffer, "");
  buffer[0] = 'x';
  // With size 0 there is no room even for the terminator, so the buffer must stay untouched.
  FormatNumber(buffer, 0, 4, FormatKind::Result, NumberFormat{}, axes);
  EXPECT_EQ(buffer[0], 'x');

  // A label far outside its axis is written in full fixed point: 309 digits.
  const std::string huge = FormatNumber(1e308, FormatKind::XAxisLabel, kPointFormat, axes);
  EXPECT_EQ(huge.size(), 309u);
  // The double nearest to 1e308 is not exactly that power of ten, so its later digits are not all
  // zeros and just the first three are compared.
  EXPECT_EQ(huge.substr(0, 3), "100");
  FormatNumber(buffer, sizeof buffer, 1e308, FormatKind::XAxisLabel, kPointFormat, axes);
  EXPECT_EQ(std::strlen(buffer), kNumberTextSize - 1);
}

TEST(FormatNumberTest, SetupValuesOutOfRangeStayBounded) {
  // A hand-edited setup may hold any digit count; it is held within 0..15.
  ExpectResults(Format(300, 1, 1, 1), {{1.0 / 3, "0.333333333333333"}});
  ExpectResults(Format(-7, 1, 0, 1), {{2, "2"}});
}

class FormatNumberLocaleTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Runs after a skip or a failed check as well, so the process-wide locale is not left to the
  // next test.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(FormatNumberLocaleTest, TextDoesNotDependOnTheLocale) {
  if (std::setlocale(LC_ALL, GetParam()) == nullptr) GTEST_SKIP() << GetParam() << " not installed";
  // A German locale makes the C library write a comma; the separator must still come from the
  // format, a point here and a comma for the initial format below.
  ExpectResults(kPointFormat, {{0.25, "0.25"}, {1234567, "1.2346*10^6"}, {2.0 / 3, "0.66667"}});
  ExpectResults(Format(5, 1, 1, 0), {{1.5e-6, "1.5E-6"}, {1e6, "1E6"}});
  ExpectResults(NumberFormat{}, {{-2.5, "-2,5"}, {123.456, "123,46"}});
  ExpectXLabels(XRange(0, 2.5f), kPointFormat, {{0, "0.0"}});
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatNumberLocaleTest,
                         ::testing::Values("de_DE.UTF-8", "C.UTF-8"));

}  // namespace
}  // namespace plotvane
