// A batch of runs is n runs of RunStatements: every form gives the same
// bits, and leaves the letters and the lists as the last run does.
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "language/statement_batch.h"
#include "language/x87_program.h"
#include "tests/core/session_fixture.h"

namespace plotvane::testing {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The values every formula is run at: the special ones, then a sweep.
std::vector<double> Arguments() {
  std::vector<double> v = {kNaN,   -kNaN, kInf,   -kInf,  0.0,     -0.0,  4.9e-324, -2.2e-310, 0x1p53, -0x1p53,
                           1e308,  -1e308, 0.5,   1.0,    -1.0,    2.0,   1e-5,     3.14159,  1.5707963267948966,
                           40000, 710,    -750,  2.5,    -2.5,    0.49999999999999994, 1e-300, -1e-300, 0.75};
  for (int i = 0; i <= 40; ++i) v.push_back(-10 + 0.5 * i);
  return v;
}

// The same number, bit for bit. WebAssembly leaves the sign of a NaN that
// arithmetic makes open, so there any NaN is as good as any other.
bool SameBits(double a, double b) {
#if defined(__EMSCRIPTEN__)
  if (std::isnan(a) && std::isnan(b)) return true;
#endif
  return std::memcmp(&a, &b, sizeof a) == 0;
}

struct BatchCase {
  const char* input;
  BatchArgument argument;
  int width;
  bool machineCode;  // x86-64 compiles it
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class BatchTest : public SessionTest, public ::testing::WithParamInterface<BatchCase> {
 protected:
  // The batch in `form` against single runs from the same letters.
  void ExpectSameAsSingleRuns(BatchForm form) {
    const BatchCase& c = GetParam();
    const CodeArea& code = session.language.code;
    const int start = Curves().start[0], end = Curves().End();
    const int argumentLetter = c.argument == BatchArgument::X ? kLetterX : kLetterY;
    const std::vector<double> args = Arguments();
    const int n = static_cast<int>(args.size());

    LetterTable singleLetters = session.language.letters;
    StatementResults single;
    std::vector<double> expected;
    for (const double a : args) {
      singleLetters.values[argumentLetter] = a;
      RunStatements(code, start, end, singleLetters, single);
      const bool y = c.argument == BatchArgument::X;
      for (int j = 0; j < c.width; ++j) {
        const int count = y ? single.yCount : single.xCount;
        expected.push_back(j < count ? (y ? single.y[j] : single.x[j]) : kNaN);
      }
    }

    const StatementProgram program(code, start, end, c.argument, c.width, form);
    if (form == BatchForm::Fastest && c.machineCode && X87Program::Available()) {
      EXPECT_EQ(program.form(), BatchForm::Fastest);
    }
    LetterTable batchLetters = session.language.letters;
    StatementResults batch;
    std::vector<double> out(expected.size());
    program.Run(batchLetters, batch, args.data(), n, out.data());

    for (std::size_t i = 0; i < out.size(); ++i) {
      ASSERT_TRUE(SameBits(out[i], expected[i]))
          << "argument " << args[i / c.width] << ", result " << i % c.width << ": " << out[i] << " instead of "
          << expected[i];
    }
    for (int l = 0; l < kLetterCount; ++l) EXPECT_TRUE(SameBits(batchLetters.values[l], singleLetters.values[l])) << l;
    EXPECT_EQ(batch.xCount, single.xCount);
    EXPECT_EQ(batch.yCount, single.yCount);
    EXPECT_EQ(batch.runs, single.runs);
    for (int k = 0; k < single.xCount; ++k) EXPECT_TRUE(SameBits(batch.x[k], single.x[k]));
    for (int k = 0; k < single.yCount; ++k) EXPECT_TRUE(SameBits(batch.y[k], single.y[k]));

    // The entry for one run at a time gives the same values.
    StatementResults once;
    LetterTable onceLetters = session.language.letters;
    for (int i = 0; i < n; ++i) {
      program.RunOnce(onceLetters, once, args[i]);
      const bool y = c.argument == BatchArgument::X;
      for (int j = 0; j < c.width; ++j) {
        const int count = y ? once.yCount : once.xCount;
        const double v = j < count ? (y ? once.y[j] : once.x[j]) : kNaN;
        ASSERT_TRUE(SameBits(v, expected[i * c.width + j])) << "one run at " << args[i];
      }
    }
    for (int l = 0; l < kLetterCount; ++l) EXPECT_TRUE(SameBits(onceLetters.values[l], singleLetters.values[l])) << l;
  }
};

TEST_P(BatchTest, MachineCodeGivesTheBitsOfSingleRuns) {
  Enter(GetParam().input);
  ASSERT_EQ(Error(), 0);
  ExpectSameAsSingleRuns(BatchForm::Fastest);
}

TEST_P(BatchTest, PortableFormGivesTheBitsOfSingleRuns) {
  Enter(GetParam().input);
  ASSERT_EQ(Error(), 0);
  ExpectSameAsSingleRuns(BatchForm::Portable);
}

constexpr BatchArgument kX = BatchArgument::X;
constexpr BatchArgument kY = BatchArgument::Y;

INSTANTIATE_TEST_SUITE_P(
    Formulas, BatchTest,
    ::testing::Values(
        BatchCase{"y = x^2 - 4", kX, 1, true}, BatchCase{"y = sin(x) * x^2 + 3", kX, 1, true},
        BatchCase{"y = sqrt(x^2 + 1) / (x - 0.5)", kX, 1, true},
        BatchCase{"y = 2 * x^3 - 3 * x^2 + x - 7", kX, 1, true}, BatchCase{"y = exp(-x^2 / 2)", kX, 1, true},
        BatchCase{"y = a * x + b, a = 2, b = -3", kX, 1, true},
        // A number or letter as the left operand of an operation on more.
        BatchCase{"y = 1 - x / (x - 2) + 3 / (x * x + 1)", kX, 1, true},
        // Powers: multiplied out, through the library, at their edges.
        BatchCase{"y = x ^ x", kX, 1, true}, BatchCase{"y = x ^ (-3)", kX, 1, true},
        BatchCase{"y = x ^ 0", kX, 1, true}, BatchCase{"y = x ^ 40000", kX, 1, true},
        BatchCase{"y = x ^ 32767 + x ^ (-32768)", kX, 1, true}, BatchCase{"y = 2 ^ x", kX, 1, true},
        BatchCase{"y = (-2) ^ x", kX, 1, true}, BatchCase{"y = x ^ 0.5", kX, 1, true},
        BatchCase{"y = sin(x) ^ cos(x)", kX, 1, true}, BatchCase{"y = (x + 1) ^ (x * x - 1)", kX, 1, true},
        // Fractional powers computed in the machine code: a number as base
        // (above and below 1) or as exponent, calls on either side, a power
        // inside arithmetic.
        BatchCase{"y = 10 ^ x + 0.5 ^ x", kX, 1, true}, BatchCase{"y = x ^ 1.5 - x ^ (-0.75)", kX, 1, true},
        BatchCase{"y = sin(x) ^ 1.5 + 3 ^ cos(x)", kX, 1, true},
        BatchCase{"y = 1 + x ^ 1.5 * 2 - (x * x) ^ (x / 7)", kX, 1, true},
        // A value that waits in the registers while a power is computed,
        // and goes to memory when a base below 0 or a whole exponent calls
        // the library.
        BatchCase{"y = (x + 1) * (x - 2) ^ 1.5 - (x - 3) / 2 ^ x", kX, 1, true},
        // Every function keyword and pi.
        BatchCase{"y = sqrt(x), y = squareroot(x), y = round(x), y = magnitude(x), y = abs(x), y = ln(x)", kX, 6,
                  true},
        BatchCase{"y = lg(x), y = log(x), y = exp(x), y = antilog(x), y = sin(x), y = cos(x), y = tan(x)", kX, 7,
                  true},
        BatchCase{"y = cot(x), y = arcsin(x), y = arccos(x), y = arctan(x), y = sinh(x), y = cosh(x)", kX, 6, true},
        // At the multiples of pi/2, where sine, cosine, tangent and cotangent
        // are 0 or infinite.
        BatchCase{"y = sin(pi * x), y = cos(pi * x), y = tan(pi * x), y = cot(pi * x)", kX, 4, true},
        BatchCase{"y = tanh(x), y = line(x), y = pi * x, y = -x, y = 1 / x, y = x / x", kX, 6, true},
        // Dividing by a power of two is multiplying by its reciprocal; at
        // the ends of the range the reciprocal is not a normal number, and
        // other divisors are divided by.
        BatchCase{"y = x / 4 + x / 0.125 - x / (-2), y = x / 2 ^ 1023, y = x / 2 ^ (-1022), y = x / 2 ^ (-1023), "
                  "y = x / 3",
                  kX, 5, true},
        // Calls on both sides of an operation: one side waits in memory.
        BatchCase{"y = sin(x) + cos(x) * tan(x) / ln(x) - round(x) * line(x / 10)", kX, 1, true},
        BatchCase{"y = (x + 1) * sin(x) - (x - 1) / cos(x)", kX, 1, true},
        // More registers than the eight of the unit: the portable form.
        BatchCase{"y = (x+1)*((x+2)*((x+3)*((x+4)*((x+5)*((x+6)*((x+7)*((x+8)*(x+9))))))))", kX, 1, false},
        // Definitions that depend on x, several curves, a width past them.
        BatchCase{"y = t ^ 2 + t, t = x - 1", kX, 1, true}, BatchCase{"y = x, y = 2 * x, y = -x", kX, 4, true},
        BatchCase{"y = x, y = 2 * x, y = -x, x = y + 1", kX, 2, true},  // fewer traced than run
        // x-curves over y.
        BatchCase{"x = y ^ 2", kY, 1, true}, BatchCase{"x = sin(y), x = cos(y)", kY, 2, true}));

// Bases and exponents densely over the whole range of doubles, about 1 (on
// both sides of where log2 changes its method) and across the sweep.
std::vector<double> DenseArguments() {
  std::vector<double> v;
  for (int k = -1074; k <= 1023; ++k) {
    for (int j = 0; j < 8; ++j) {
      const double a = std::ldexp(1.0 + j / 8.0, k);
      v.push_back(a);
      v.push_back(-a);
    }
  }
  for (int k = -3000; k <= 3000; ++k) v.push_back(1.0 + k * 0x1p-52);
  for (int k = -100000; k <= 100000; k += 3) v.push_back(1.0 + k * 1e-5);
  for (const double edge : {0.71, 1.29}) {
    for (int k = -500; k <= 500; ++k) v.push_back(edge + k * 0x1p-52);
  }
  for (int k = -50000; k <= 50000; ++k) v.push_back(k * 0.001);
  return v;
}

TEST_F(SessionTest, FractionalPowersInMachineCodeGiveTheBitsOfPowerOverADenseSweep) {
  const std::vector<double> args = DenseArguments();
  const int n = static_cast<int>(args.size());
  for (const char* input : {"y = x ^ 1.5", "y = x ^ (-0.3)", "y = 2 ^ x", "y = 0.1 ^ x", "y = x ^ (x / 7)",
                            "y = (x * x + 1) ^ (1 / x)"}) {
    SCOPED_TRACE(input);
    Enter(input);
    ASSERT_EQ(Error(), 0);
    const CodeArea& code = session.language.code;
    const int start = Curves().start[0], end = Curves().End();
    const StatementProgram program(code, start, end, BatchArgument::X, 1);
    if (X87Program::Available()) {
      ASSERT_EQ(program.form(), BatchForm::Fastest);
    }
    LetterTable letters = session.language.letters;
    StatementResults results;
    std::vector<double> out(args.size());
    program.Run(letters, results, args.data(), n, out.data());
    long different = 0;
    for (int i = 0; i < n; ++i) {
      letters.values[kLetterX] = args[i];
      RunStatements(code, start, end, letters, results);
      const double expected = results.y[0];
      program.RunOnce(letters, results, args[i]);
      if (!SameBits(out[i], expected) || !SameBits(results.y[0], expected)) {
        if (++different <= 5) ADD_FAILURE() << "x = " << args[i] << ": " << out[i] << " instead of " << expected;
      }
    }
    EXPECT_EQ(different, 0);
  }
}

TEST_F(SessionTest, PortableFormLeavesRangesThatReadALetterBeforeSettingItToSingleRuns) {
  // Both statements use u; the second sets it, so each run reads the
  // value of the run before.
  Enter("y = x");
  CodeArea& code = session.language.code;
  const int start = Curves().start[0];
  // y = u + x, u = x * x written by hand: the compiler orders definitions first.
  const std::uint8_t bytes[] = {kOpStatement, kLetterY,  kOpAdd,    kOpLetter, 20,        kOpLetter, kLetterX,
                                kOpStatement, 20,        kOpMultiply, kOpLetter, kLetterX, kOpLetter, kLetterX};
  std::memcpy(&code.bytes[start], bytes, sizeof bytes);
  const int end = start + static_cast<int>(sizeof bytes);
  const StatementProgram portable(code, start, end, BatchArgument::X, 1, BatchForm::Portable);
  EXPECT_EQ(portable.form(), BatchForm::RunByRun);
  EXPECT_FALSE(portable.DependsOnArgumentOnly());

  const double xs[] = {1, 2, 3};
  double out[3];
  for (const BatchForm form : {BatchForm::Fastest, BatchForm::Portable}) {
    LetterTable letters = session.language.letters;
    letters.values[20] = 100;
    StatementResults results;
    StatementProgram(code, start, end, BatchArgument::X, 1, form).Run(letters, results, xs, 3, out);
    EXPECT_EQ(out[0], 101);  // the u of before
    EXPECT_EQ(out[1], 3);    // 1 * 1 from the first run, + 2
    EXPECT_EQ(out[2], 7);
    EXPECT_EQ(letters.values[20], 9);
  }
}

}  // namespace
}  // namespace plotvane::testing
