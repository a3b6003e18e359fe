// The scan of FindRoots with values computed ahead in batches finds what a
// scan run value by value finds, and leaves the same letters.
#include <cstring>

#include "equations/root_finder.h"
#include "tests/core/session_fixture.h"

namespace plotvane::testing {
namespace {

// Each case enters its equation through the session and then runs FindRoots from -10 to 10 twice
// over the same CurveRun: first with a CurveFunction that works ahead, then with a local functor
// that computes one value per call. Scan copies out the letters a run leaves behind. The test then
// compares the return values, the roots and those letters, without any tolerance.
struct ScanCase {
  const char* input;
  CurveFunctionKind kind;
  int second;  // the other curve of a difference
  double c;
  int maxN;
};

// googletest finds this overload by the type of the parameter and prints the equation and c for a
// failed case.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << '"' << c.input << "\" = " << c.c; }

struct Found {
  RootResult result;
  // Twelve entries hold the largest maxN of the cases, 10.
  double out[12];
  LetterTable letters;
};

class RootScanAheadTest : public SessionTest, public ::testing::WithParamInterface<ScanCase> {
 protected:
  template <typename F>
  Found Scan(F& f) {
    const ScanCase& c = GetParam();
    // A scan changes the letters as it evaluates. They are put back at the end, so that the second
    // scan starts from the same values as the first.
    const LetterTable before = session.language.letters;
    Found found{};
    found.result = FindRoots(-10, 10, c.c, 0.1, 20e-9, found.out, static_cast<std::int16_t>(c.maxN), f);
    found.letters = session.language.letters;
    session.language.letters = before;
    return found;
  }
};

TEST_P(RootScanAheadTest, FindsTheRootsOfAScanValueByValue) {
  const ScanCase& c = GetParam();
  Enter(c.input);
  ASSERT_EQ(Error(), 0);
  CurveRun run = WholeTableRun(Curves());
  run.secondXCurve = run.secondYCurve = c.second;

  CurveFunction ahead(session, c.kind, run);
  // Without this check the test could compare two scans that both go value by value, and would
  // prove nothing.
  ASSERT_TRUE(ahead.RunsAhead());
  const Found batched = Scan(ahead);
  // The same function without the batch: RunStatements for every value,
  // with the same derivative.
  struct Single {
    Session& session;
    const CurveRun& run;
    CurveFunctionKind kind;
    long double operator()(double v) const {
      switch (kind) {
        case CurveFunctionKind::YOfX: return YOfX(session, run, v);
        case CurveFunctionKind::XOfY: return XOfY(session, run, v);
        case CurveFunctionKind::YDifference: return YDifference(session, run, v);
        default: return XDifference(session, run, v);
      }
    }
    long double Slope(double v) const { return CurveSlope(session, kind, run, v); }
  } single{session, run, c.kind};
  const Found byValue = Scan(single);

  ASSERT_EQ(batched.result, byValue.result);
  // A negative result is compared by its first two entries. A count can exceed maxN: sin(x) has
  // seven zeros from -10 to 10, but with maxN 3 at most three entries are compared.
  const int shown = batched.result < 0 ? 2 : std::min(batched.result, c.maxN);
  for (int i = 0; i < shown; ++i) EXPECT_EQ(batched.out[i], byValue.out[i]) << i;
  // Comparing bytes is stricter than ==: it tells 0 from -0, and accepts a NaN that both scans
  // left with the same bits.
  EXPECT_EQ(std::memcmp(batched.letters.values.data(), byValue.letters.values.data(), sizeof byValue.letters.values),
            0);
}

INSTANTIATE_TEST_SUITE_P(
    Scans, RootScanAheadTest,
    ::testing::Values(ScanCase{"y = sin(x)", CurveFunctionKind::YOfX, 0, 0, 10},
                      ScanCase{"y = sin(x)", CurveFunctionKind::YOfX, 0, 0, 3},  // more than 3
                      ScanCase{"y = x ^ 2", CurveFunctionKind::YOfX, 0, 0, 10},  // touching
                      ScanCase{"y = sqrt(x ^ 2 - 1)", CurveFunctionKind::YOfX, 0, 3, 10},  // a gap
                      ScanCase{"y = sqrt(x)", CurveFunctionKind::YOfX, 0, 1, 10},
                      ScanCase{"y = 5", CurveFunctionKind::YOfX, 0, 5, 10},  // a stretch
                      ScanCase{"y = 1 / x", CurveFunctionKind::YOfX, 0, 0, 10},
                      ScanCase{"y = tan(x)", CurveFunctionKind::YOfX, 0, 1, 10},
                      ScanCase{"x = y ^ 3 - 4 * y", CurveFunctionKind::XOfY, 0, 0, 10},
                      ScanCase{"y = x ^ 2, y = 2 - x", CurveFunctionKind::YDifference, 1, 0, 10},
                      ScanCase{"x = y ^ 2, x = 4 - y", CurveFunctionKind::XDifference, 1, 0, 10}));

}  // namespace
}  // namespace plotvane::testing
