// The size of the printed square: the size dialog's reading and bounding.
#include <gtest/gtest.h>

#include "printing/print_size.h"

namespace plotvane::testing {
namespace {

struct SizeCase {
  const char* typed;
  std::uint16_t before;
  std::uint16_t after;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << '"' << c.typed << "\" over " << c.before << " gives " << c.after;
}

class PrintSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The printer of these cases allows at most 180 mm.
TEST_P(PrintSizeTest, OkReadsAndBoundsTheField) {
  const SizeCase& c = GetParam();
  PrintState print;
  print.printSize = c.before;
  print.maximumSize = 180;
  EnterPrintSize(print, c.typed);
  EXPECT_EQ(print.printSize, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Maximum180, PrintSizeTest,
    ::testing::Values(SizeCase{"0", 120, 180}, SizeCase{"500", 120, 180}, SizeCase{"5", 120, 10},
                      SizeCase{"150", 120, 150}, SizeCase{"180", 120, 180}, SizeCase{"10", 120, 10},
                      SizeCase{" 150 mm", 120, 150},  // blanks before, text after the number
                      SizeCase{"+42", 120, 42},
                      // Not a number: the size stays, but is bounded all the same.
                      SizeCase{"abc", 120, 120}, SizeCase{"abc", 0, 180}, SizeCase{"abc", 400, 180},
                      SizeCase{"abc", 3, 10},
                      // Empty or 20 characters and more: nothing changes, not even the bounds.
                      SizeCase{"", 400, 400}, SizeCase{"00000000000000000150", 400, 400},
                      SizeCase{"0000000000000000150", 400, 150},
                      // Cut to 16 bits and compared as signed: 65536 is 0, 40000 is negative.
                      SizeCase{"65536", 120, 180}, SizeCase{"40000", 120, 10}, SizeCase{"-5", 120, 10}));

TEST(PrintSize, BeforeAnyPrinterIsKnownOnlyTheLowerBoundApplies) {
  PrintState print;  // maximum 0: no job has opened a printer
  EnterPrintSize(print, "150");
  EXPECT_EQ(print.printSize, 150);
  EnterPrintSize(print, "0");
  EXPECT_EQ(print.printSize, 0);  // the largest, decided by the job
  EnterPrintSize(print, "5");
  EXPECT_EQ(print.printSize, 10);
}

TEST(PrintSize, IsShownAsAnUnsignedNumber) {
  EXPECT_EQ(PrintSizeText(0), "0");
  EXPECT_EQ(PrintSizeText(180), "180");
  EXPECT_EQ(PrintSizeText(65535), "65535");
}

TEST(PrintSize, ScansAsCUnsignedDoes) {
  EXPECT_EQ(ScanCUnsigned("\t 12x"), 12u);
  EXPECT_EQ(ScanCUnsigned("-1"), 4294967295u);
  EXPECT_EQ(ScanCUnsigned("4294967296"), 0u);  // wraps
  EXPECT_EQ(ScanCUnsigned("- 1"), std::nullopt);
  EXPECT_EQ(ScanCUnsigned("1,5"), 1u);  // no decimal comma in a size
  EXPECT_EQ(ScanCUnsigned(""), std::nullopt);
}

}  // namespace
}  // namespace plotvane::testing
