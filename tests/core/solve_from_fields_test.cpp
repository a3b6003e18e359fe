// Solving from the x and y fields: the answer in the other field, the
// "Solutions" box, the marked point, and the errors of a typed value.
#include "equations/solve_from_fields.h"

#include <cmath>
#include <string>
#include <vector>

#include "language/evaluator.h"
#include "tests/core/session_fixture.h"

namespace plotvane::testing {
namespace {

// Groundwork for the suites below. A test enters equations first, then types a value with
// TypeValue, and reads the outcome back from the two fields, the message box, the mark and the
// result list.
class SolveTest : public SessionTest {
 protected:
  // Types into the x or y field only and presses Enter.
  void TypeValue(int field, const std::string& text) {
    ui.Plain(field).Type(text);
    ui.CloseErrorWindow();
    ProcessEnter(session, ui);
  }
  // Without a box this gives a placeholder that differs from the expected texts, so a comparison
  // fails and shows that no box came up.
  std::string Box() const { return ui.messageCount > 0 ? ui.messageText : "<no box>"; }
  const PointMark& Mark() const { return session.equations.mark; }
  const ResultValues& Results() const { return session.equations.resultValues; }
  // Writable, unlike the accessors above, because some tests replace the range before they enter
  // an equation.
  Axes& axes() { return session.settings.axes; }
};

// One value typed after the equations are entered, with the full outcome expected from it.
struct SolveCase {
  const char* what;
  const char* equations;
  int field;
  const char* typed;
  // The field typed into is checked as well as the answer, since its text is rewritten: a bare "2"
  // in the x field becomes "x = 2".
  const char* x;  // the two fields afterwards
  const char* y;
  const char* box;  // nullptr: no message box
  // With kMarkNone the coordinates below are not compared, and the table fills them with 0.
  int markKind;
  double markX, markY;
};

// GoogleTest finds this overload through the argument's namespace and prints the description
// instead of the raw bytes of the struct.
void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.what; }

// SolveTest already brings in the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class SolveCaseTest : public SolveTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(SolveCaseTest, AnswersInTheOtherFieldAndMarksThePoint) {
  const SolveCase& c = GetParam();
  Enter(c.equations);
  ASSERT_EQ(Error(), 0);
  TypeValue(c.field, c.typed);
  // A value without a solution is an answer and not an error: -1 for y = x ^ 2 puts "x = no
  // solution" into the x field and the code stays 0.
  EXPECT_EQ(Error(), 0) << ui.shownCode;
  EXPECT_EQ(X(), c.x);
  EXPECT_EQ(Y(), c.y);
  if (c.box) {
    EXPECT_EQ(Box(), c.box);
    EXPECT_EQ(ui.messageCaption, "Solutions");
  } else {
    EXPECT_EQ(ui.messageCount, 0) << ui.messageText;
  }
  // The kind has to be right before the rest runs, because it decides whether there are
  // coordinates to compare.
  ASSERT_EQ(Mark().kind, c.markKind);
  if (c.markKind == kMarkNone) return;
  EXPECT_NEAR(Mark().x, c.markX, 1e-9);
  EXPECT_NEAR(Mark().y, c.markY, 1e-9);
  // With a single solution the list holds the point itself, x before y. With several it holds the
  // roots, as RootsCaseTest checks.
  ASSERT_EQ(Results().count, 2);
  // Compared exactly, without the tolerance used above: the list and the mark have to hold the
  // same double, however the root was found.
  EXPECT_EQ(Results().values[0], Mark().x);
  EXPECT_EQ(Results().values[1], Mark().y);
  // The answer is the remembered y of the next calculation.
  EXPECT_EQ(Letter('y'), Mark().y);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SolveCaseTest,
    ::testing::Values(
        SolveCase{"x given, y-curve", "y = x ^ 3", kXField, "2", "x = 2", "y = 8", nullptr, kMarkCurvePoint, 2, 8},
        SolveCase{"y given, y-curve", "y = x ^ 3", kYField, "8", "x = 2", "y = 8", nullptr, kMarkCurvePoint, 2, 8},
        SolveCase{"y given, x-curve", "x = y ^ 2", kYField, "3", "x = 9", "y = 3", nullptr, kMarkCurvePoint, 9, 3},
        SolveCase{"x given, x-curve touching", "x = y ^ 2", kXField, "0", "x = 0", "y = 0", nullptr, kMarkAxisPoint, 0,
                  0},
        SolveCase{"on the y axis", "y = x + 3", kXField, "0", "x = 0", "y = 3", nullptr, kMarkAxisPoint, 0, 3},
        SolveCase{"another curve passes", "y = x ^ 3, y = 8", kXField, "2", "x = 2", "y = 8", nullptr,
                  kMarkIntersection, 2, 8},
        SolveCase{"x typed into the y field", "y = x ^ 3", kYField, "x = 3", "x = 3", "y = 27", nullptr,
                  kMarkCurvePoint, 3, 27},
        SolveCase{"y typed into the x field", "y = x ^ 3", kXField, " y = 8", "x = 2", "y = 8", nullptr,
                  kMarkCurvePoint, 2, 8},
        SolveCase{"leading blanks before a bare number", "y = x ^ 3", kXField, "   2", "x = 2", "y = 8", nullptr,
                  kMarkCurvePoint, 2, 8},
        SolveCase{"a separating comma", "y = x ^ 3", kXField, "x = 3, y = 5", "x = 3", "y = 27", nullptr,
                  kMarkCurvePoint, 3, 27},
        SolveCase{"a blank, a comma, a letter", "y = x ^ 3", kXField, "x = 3 ,a", "x = 3 ", "y = 27", nullptr,
                  kMarkCurvePoint, 3, 27},
        SolveCase{"a decimal comma", "y = x ^ 3", kXField, "x = 1,5", "x = 1,5", "y = 3,375", nullptr,
                  kMarkCurvePoint, 1.5, 3.375},
        SolveCase{"a second equal sign", "y = x ^ 3", kXField, "x = 2 = 3", "x = 2", "y = 8", nullptr,
                  kMarkCurvePoint, 2, 8},
        SolveCase{"a constant expression", "y = x ^ 3", kXField, "x = sqrt(16) / 2", "x = sqrt(16) / 2", "y = 8",
                  nullptr, kMarkCurvePoint, 2, 8},
        SolveCase{"no solution", "y = x ^ 2", kYField, "-1", "x = no solution", "y = -1", nullptr, kMarkNone, 0, 0},
        SolveCase{"infinite solutions", "y = 5", kYField, "5", "", "y = 5",
                  "Infinite number of solutions to\r\n    y = 5\r\nin the interval\r\n-10 < x < 10", kMarkNone, 0, 0},
        SolveCase{"no curve at all", "a = 2", kXField, "3", "x = 3", "", nullptr, kMarkNone, 0, 0},
        // A pole and a multiple of pi: infinite as 1/0, no point to mark; 0.
        SolveCase{"a pole of cot", "y = cot(x)", kXField, "0", "x = 0", "y = infinity", nullptr, kMarkNone, 0, 0},
        SolveCase{"a pole of tan", "y = tan(x)", kXField, "x = pi / 2", "x = pi / 2", "y = infinity", nullptr, kMarkNone,
                  0, 0},
        SolveCase{"sin at pi", "y = sin(x)", kXField, "x = pi", "x = pi", "y = 0", nullptr, kMarkAxisPoint, M_PI, 0}));

// Roots that a pupil can check: touching ones, ones on the edge of the
// domain, and exact ones that must also look exact.
struct RootsCase {
  const char* equations;
  int field;
  const char* typed;
  // In ascending order, because the result list is compared with it index by index and its first
  // entry has to be the marked one.
  std::vector<double> roots;  // the true values
  // This field shows the first root only, even when the box lists several.
  const char* answer;         // the other field afterwards
  const char* box;            // nullptr: one solution, no box
};

void PrintTo(const RootsCase& c, std::ostream* os) { *os << c.equations << " with " << c.typed; }

class RootsCaseTest : public SolveTest, public ::testing::WithParamInterface<RootsCase> {};

TEST_P(RootsCaseTest, FindsEveryRootToFullPrecision) {
  const RootsCase& c = GetParam();
  Enter(c.equations);
  ASSERT_EQ(Error(), 0);
  TypeValue(c.field, c.typed);
  ASSERT_EQ(Error(), 0) << ui.shownCode;
  // The answer is in the opposite field only because the values in this table are bare numbers;
  // with a letter in front, the letter would decide.
  const int answer = c.field == kXField ? kYField : kXField;
  EXPECT_EQ(Text(answer), c.answer);
  if (c.box) {
    EXPECT_EQ(Box(), c.box);
  } else {
    EXPECT_EQ(ui.messageCount, 0) << ui.messageText;
  }
  const std::vector<double>& r = c.roots;
  ASSERT_NE(Mark().kind, kMarkNone);
  // The mark carries the first root in the coordinate solved for. The other coordinate is the
  // typed value and is not checked here.
  EXPECT_NEAR(answer == kXField ? Mark().x : Mark().y, r[0], 1e-9);
  // For one root the list holds x and y of the point instead of roots, so the comparison below
  // would not fit.
  if (r.size() == 1) return;
  ASSERT_EQ(Results().count, static_cast<int>(r.size()));
  // The fields and the box show rounded numbers such as 7,8540 for 2.5 pi, so full precision can
  // be checked only on these values.
  for (std::size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(Results().values[i], r[i], 1e-9) << "root " << i;
}

const double kSqrt2 = std::sqrt(2.0);

// At a touching root the curve meets the value without crossing it: x ^ 2 - 1,4 * x + 0,49 is (x -
// 0,7) ^ 2 and never goes below 0, so looking for a change of sign would miss it. At the edge of a
// domain there are values on one side only, as with sqrt(x - 3) at 3. Roots outside the default
// range of -10 to 10 do not count: cos(x) ^ 2 has six, since 3.5 pi is about 11.
INSTANTIATE_TEST_SUITE_P(
    Roots, RootsCaseTest,
    ::testing::Values(
        // Touching roots.
        RootsCase{"y = x ^ 2 - 1,4 * x + 0,49", kYField, "0", {0.7}, "x = 0,7", nullptr},
        RootsCase{"y = cos(x) ^ 2", kYField, "0", {-2.5 * M_PI, -1.5 * M_PI, -0.5 * M_PI, 0.5 * M_PI, 1.5 * M_PI,
                                                  2.5 * M_PI},
                  "x = -7,8540",
                  "x = -7,8540\r\nx = -4,7124\r\nx = -1,5708\r\nx = 1,5708\r\nx = 4,7124\r\nx = 7,8540"},
        RootsCase{"y = (x - pi) ^ 2", kYField, "0", {M_PI}, "x = 3,1416", nullptr},
        RootsCase{"y = abs(x)", kYField, "0", {0}, "x = 0", nullptr},
        RootsCase{"y = (x ^ 2 - 2) ^ 2", kYField, "0", {-kSqrt2, kSqrt2}, "x = -1,4142",
                  "x = -1,4142\r\nx = 1,4142"},
        RootsCase{"y = sin(x) ^ 2", kYField, "0", {-3 * M_PI, -2 * M_PI, -M_PI, 0, M_PI, 2 * M_PI, 3 * M_PI},
                  "x = -9,4248",
                  "x = -9,4248\r\nx = -6,2832\r\nx = -3,1416\r\nx = 0\r\nx = 3,1416\r\nx = 6,2832\r\nx = 9,4248"},
        RootsCase{"y = x ^ 4 - 2 * x ^ 2 + 1", kYField, "0", {-1, 1}, "x = -1", "x = -1\r\nx = 1"},
        RootsCase{"x = abs(y)", kXField, "0", {0}, "y = 0", nullptr},
        // Roots on the edge of the domain.
        RootsCase{"y = sqrt(x)", kYField, "0", {0}, "x = 0", nullptr},
        RootsCase{"y = sqrt(9 - x ^ 2)", kYField, "0", {-3, 3}, "x = -3", "x = -3\r\nx = 3"},
        RootsCase{"y = sqrt(x - 3)", kYField, "0", {3}, "x = 3", nullptr},
        RootsCase{"y = sqrt(x)", kYField, "0,001", {1e-6}, "x = 1*10^(-6)", nullptr},
        // Exact roots look exact.
        RootsCase{"y = x ^ 2 - 4", kYField, "0", {-2, 2}, "x = -2", "x = -2\r\nx = 2"},
        RootsCase{"y = x ^ 3 - x", kYField, "0", {-1, 0, 1}, "x = -1", "x = -1\r\nx = 0\r\nx = 1"},
        RootsCase{"y = 100 * x - 500", kYField, "5", {5.05}, "x = 5,05", nullptr}));

// Every root, however close to the next one, to a scan point or to the
// value the curve only touches, and no false ones. The references are
// closed forms; `within` allows for how far a double root can move when
// the curve's value is off by its last digit (1 / slope units there).
struct ExactRootsCase {
  const char* equation;
  const char* typed;
  std::vector<long double> roots;  // empty: no solution
  double within;
};

void PrintTo(const ExactRootsCase& c, std::ostream* os) { *os << c.equation << " = " << c.typed; }

class ExactRootsTest : public SolveTest, public ::testing::WithParamInterface<ExactRootsCase> {};

TEST_P(ExactRootsTest, FindsEveryTrueRootAndNoOther) {
  const ExactRootsCase& c = GetParam();
  Enter(c.equation);
  ASSERT_EQ(Error(), 0);
  TypeValue(kYField, c.typed);
  ASSERT_EQ(Error(), 0) << ui.shownCode;
  if (c.roots.empty()) {
    EXPECT_EQ(Text(kXField), "x = no solution");
    return;
  }
  const int found = c.roots.size() == 1 ? 1 : Results().count;
  ASSERT_EQ(found, static_cast<int>(c.roots.size())) << Box();
  const double first = Mark().x;
  EXPECT_NEAR(first, static_cast<double>(c.roots[0]), c.within);
  for (std::size_t i = 1; i < c.roots.size(); ++i) {
    EXPECT_NEAR(Results().values[i], static_cast<double>(c.roots[i]), c.within) << "root " << i;
  }
}

const long double kPi = 3.141592653589793238462643383279502884L;
// tan(x) = v at atan(v) + k pi; cot(x ^ 2) = v at -sqrt(atan(1 / v) + k pi),
// from k = first down.
std::vector<long double> TanRoots(long double v, int from, int to) {
  std::vector<long double> r;
  for (int k = from; k <= to; ++k) r.push_back(std::atan(v) + k * kPi);
  return r;
}
std::vector<long double> CotOfSquareRoots(long double v, int first, int count) {
  std::vector<long double> r;
  for (int k = first; k > first - count; --k) r.push_back(-std::sqrt(std::atan(1 / v) + k * kPi));
  return r;
}
// sin(x) = v at asin(v) and pi - asin(v), each once a period.
std::vector<long double> SinRoots(long double v) {
  const long double a = std::asin(v);
  return {a - 2 * kPi, -kPi - a, a, kPi - a, a + 2 * kPi, 3 * kPi - a};
}

INSTANTIATE_TEST_SUITE_P(
    Roots, ExactRootsTest,
    ::testing::Values(
        // Two roots a step of the scan apart, one of them on a scan point.
        ExactRootsCase{"y = 10 * x ^ 2 - x", "0", {0, 0.1L}, 1e-15},
        ExactRootsCase{"y = (x - 0.3) * (x - 0.4)", "0", {0.3L, 0.4L}, 1e-15},
        ExactRootsCase{"y = x ^ 2 - 2.1 * x + 1.1", "0", {1, 1.1L}, 1e-15},
        // Roots closer than a step, around an extremum near the value.
        ExactRootsCase{"y = sin(x)", "0.9999", SinRoots(0.9999L), 1e-13},
        ExactRootsCase{"y = sin(x)", "0.9999999", SinRoots(0.9999999L), 1e-12},
        ExactRootsCase{"y = (x - 3) * (x - 3.0001)", "0", {3, 3.0001L}, 1e-13},
        ExactRootsCase{"y = x ^ 2 - 0.000001", "0", {-0.001L, 0.001L}, 1e-15},
        ExactRootsCase{"y = 1 / x ^ 2", "1000000", {-0.001L, 0.001L}, 1e-15},
        // Touching roots to the last digit: the roots of the derivative.
        ExactRootsCase{"y = cos(x)", "-1", {-3 * kPi, -kPi, kPi, 3 * kPi}, 1e-15},
        ExactRootsCase{"y = cos(x)", "1", {-2 * kPi, 0, 2 * kPi}, 1e-15},
        ExactRootsCase{"y = (x - 1 / 3) ^ 2", "0", {1 / 3.0L}, 1e-15},
        // Next to poles and at the ends of the domain.
        ExactRootsCase{"y = sqrt(sin(x))", "0", {-3 * kPi, -2 * kPi, -kPi, 0, kPi, 2 * kPi, 3 * kPi}, 1e-15},
        ExactRootsCase{"y = tan(x)", "100000", TanRoots(100000, -3, 2), 1e-14},
        // More than 10: the first 10, none outside the x range.
        ExactRootsCase{"y = cot(x ^ 2)", "17.1318", CotOfSquareRoots(17.1318L, 31, 10), 1e-13},
        // Near misses and holes are no solutions.
        ExactRootsCase{"y = 1E-8 * (x ^ 2 + 1)", "0", {}, 0},
        ExactRootsCase{"y = x ^ 2 + 1E-9", "0", {}, 0},
        ExactRootsCase{"y = (x ^ 2 - 1) / (x - 1)", "2", {}, 0},
        ExactRootsCase{"y = sin(x) / x", "1", {}, 0},
        ExactRootsCase{"y = x ^ x", "1", {1}, 0}));

// The interval is the stretch on which the curve equals the value, cut off at the range. round(x)
// is 2 between 1,5 and 2,5, while x / abs(x) is 1 from 0 up to the range's end at 10.
TEST_F(SolveTest, AnInfiniteNumberOfSolutionsNamesTheExactInterval) {
  Enter("y = round(x)");
  TypeValue(kYField, "2");
  EXPECT_EQ(Box(), "Infinite number of solutions to\r\n    y = 2\r\nin the interval\r\n1,5 < x < 2,5");
  Enter("y = x / abs(x)");
  TypeValue(kYField, "1");
  EXPECT_EQ(Box(), "Infinite number of solutions to\r\n    y = 1\r\nin the interval\r\n0 < x < 10");
}

TEST_F(SolveTest, SeveralSolutionsGoIntoTheBoxAndTheFirstIsMarked) {
  Enter("y = x ^ 2 - 4");
  TypeValue(kYField, "0");
  EXPECT_EQ(X(), "x = -2");
  EXPECT_EQ(ui.messageCaption, "Solutions");
  const std::string box = Box();
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  ASSERT_EQ(box.rfind("x = -2\r\nx = 2", 0), 0u) << box;
  // The first line takes 6 characters and its line break 2, so the second line starts at 8. A
  // break found from there on would mean a third line.
  EXPECT_EQ(box.find("\r\n", 8), std::string::npos) << "two lines only: " << box;
  EXPECT_EQ(Mark().kind, kMarkAxisPoint);
  EXPECT_NEAR(Mark().x, -2, 1e-6);
  // Exact, because y is the typed value and not a computed one. The same holds for x = 4 below.
  EXPECT_EQ(Mark().y, 0);
  // These two entries are the roots -2 and 2, not the coordinates of the marked point.
  ASSERT_EQ(Results().count, 2);
  EXPECT_NEAR(Results().values[0], -2, 1e-6);
  EXPECT_NEAR(Results().values[1], 2, 1e-6);

  // The other way round: an x-curve, x given, every y.
  Enter("x = y ^ 2");
  TypeValue(kXField, "4");
  EXPECT_EQ(Y(), "y = -2");
  EXPECT_EQ(Box().rfind("y = -2\r\ny = 2", 0), 0u) << Box();
  EXPECT_EQ(Mark().kind, kMarkCurvePoint);
  EXPECT_NEAR(Mark().y, -2, 1e-6);
  EXPECT_EQ(Mark().x, 4);
}

TEST_F(SolveTest, MoreThanTenSolutionsEndTheListWithAHint) {
  // The first two numbers are the x range. Over -50 to 50, sin(x) = 0.5 has 32 solutions, far more
  // than the box lists.
  axes() = Axes{-50, 50, -10, 10, 10, 1};
  Enter("y = sin(x)");
  TypeValue(kYField, "0.5");
  const std::string box = Box();
  // Counts line breaks, starting from 1 for the line before the first break. Ten solutions and the
  // hint make 11.
  int lines = 1;
  for (std::size_t at = box.find("\r\n"); at != std::string::npos; at = box.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 11) << box;
  const std::string hint = "\r\n... more solutions";
  // Stops here if the box is shorter than the hint; the subtraction below would wrap round and
  // substr would throw.
  ASSERT_GE(box.size(), hint.size());
  EXPECT_EQ(box.substr(box.size() - hint.size()), hint);
  // The first solution left of the range's start: -16 pi + pi / 6.
  EXPECT_NEAR(Mark().x, -16 * M_PI + M_PI / 6, 1e-6);
  // The list ends with the tenth solution as well; the hint adds no entry.
  EXPECT_EQ(Results().count, 10);
}

// A constant curve equals the value everywhere, so both ends of the interval come from the axes
// set here and not from the default range.
TEST_F(SolveTest, TheInfiniteCaseNamesTheWholeRange) {
  axes() = Axes{-50, 50, -10, 10, 10, 1};
  Enter("y = 5");
  TypeValue(kYField, "y = 5");
  EXPECT_EQ(Box(), "Infinite number of solutions to\r\n    y = 5\r\nin the interval\r\n-50 < x < 50");
}

TEST_F(SolveTest, APickedCurveIsTheOneSolvedFor) {
  // y = 8 of y = x ^ 3, y = 8 is picked: its y is 8, and x ^ 3 passes there too.
  Enter("y = x ^ 3, y = 8");
  StatementResults& r = session.language.results;
  session.language.letters.values[kLetterX] = 0;
  // A run at x = 0 shows which result belongs to which curve: x ^ 3 gives 0 there and the constant
  // gives 8. The test thus does not rely on the order in which the curves were compiled.
  RunStatements(session.language.code, 0, Curves().End(), session.language.letters, r);
  ASSERT_EQ(r.yCount, 2);
  session.equations.pickedKind = kPickedYCurve;
  // The index of the value 8 among the y results serves as the number of the picked curve. With
  // two curves, 1 minus it is the other one.
  session.equations.currentCurve = r.y[0] == 8 ? 0 : 1;
  TypeValue(kXField, "2");
  EXPECT_EQ(Y(), "y = 8");
  EXPECT_EQ(Mark().kind, kMarkIntersection);
  // Picking x ^ 3 instead: at x = 1 only that curve passes.
  session.equations.currentCurve = 1 - session.equations.currentCurve;
  TypeValue(kXField, "1");
  EXPECT_EQ(Y(), "y = 1");
  EXPECT_EQ(Mark().kind, kMarkCurvePoint);

  // Curve numbers count over the whole table: a frozen entry comes first.
  Enter("y = x ^ 2");
  // Freezing the entry keeps y = x ^ 2 in the table when the next equation is entered, so y = x +
  // 10 comes after it.
  session.equations.curves.frozen[0] = 1;
  Enter("y = x + 10");
  TypeValue(kXField, "3");
  EXPECT_EQ(Y(), "y = 13") << "without a pick, the last y-curve";
  session.equations.pickedKind = kPickedYCurve;
  // Number 0 is the frozen curve, hence 3 ^ 2 = 9. If only the newly entered curves were counted,
  // the answer would be 13 again.
  session.equations.currentCurve = 0;
  TypeValue(kXField, "3");
  EXPECT_EQ(Y(), "y = 9");
  EXPECT_EQ(Mark().kind, kMarkCurvePoint);
  EXPECT_EQ(session.equations.currentCurve, 0) << "restored after the call";
}

TEST_F(SolveTest, TheAnswerIsTheRememberedYOfTheNextCalculation) {
  Enter("y = x ^ 3");
  TypeValue(kXField, "2");
  // The y in this expression has no definition of its own and takes the last answer: 8 + 1 = 9.
  Enter("y + 1");
  EXPECT_EQ(Y(), "y = 9");
}

TEST_F(SolveTest, ABlankFieldLeavesItToTheOther) {
  Enter("y = x ^ 3");
  // Blanks count as no value, so the 27 in the y field is solved for. Afterwards neither field may
  // remain modified, the blank one included.
  ui.Plain(kXField).Type("   ");
  TypeValue(kYField, "27");
  EXPECT_EQ(X(), "x = 3");
  EXPECT_FALSE(ui.Field(kXField).IsModified());
  EXPECT_FALSE(ui.Field(kYField).IsModified());
}

TEST_F(SolveTest, AModifiedEquationIsAnalysedInstead) {
  Enter("y = x ^ 3");
  // The new equation is typed but not yet entered when the value follows. The first Enter
  // therefore only analyses it and drops the 3; the second solves with it and gives 9, where the
  // old curve would give 27.
  ui.Plain(kEquationField1).Type("y = x ^ 2");
  TypeValue(kXField, "3");
  EXPECT_EQ(X(), "") << "the analysis empties the small fields";
  EXPECT_EQ(Mark().kind, kMarkNone);
  TypeValue(kXField, "3");
  EXPECT_EQ(Y(), "y = 9");
}

// A faulty value together with the error it must give and the text it must leave marked.
struct ValueErrorCase {
  const char* equations;
  int field;
  const char* typed;
  int code;
  int errorField;
  // Counted from 0 in the text after the report, which can differ from the typed one: "3 +" turns
  // into "x = 3 + " and the mark is on the added blank at 7.
  int start;
  const char* marked;
  const char* fieldAfter;  // the text of the error's field after the report
};

void PrintTo(const ValueErrorCase& c, std::ostream* os) {
  *os << '"' << c.equations << "\", \"" << c.typed << "\" in field " << c.field << " gives error " << c.code
      << " marking \"" << c.marked << '"';
}

class ValueErrorTest : public SolveTest, public ::testing::WithParamInterface<ValueErrorCase> {};

TEST_P(ValueErrorTest, ReportsTheErrorInItsField) {
  const ValueErrorCase& c = GetParam();
  Enter(c.equations);
  TypeValue(kXField, "1");  // a mark that the error takes away
  ASSERT_NE(Mark().kind, kMarkNone);
  // Taken after the good value and before the faulty one, so the comparison at the end shows that
  // a failed reading restores both.
  const int position = session.language.code.position;
  const auto flags = session.language.letters.flags;

  TypeValue(c.field, c.typed);
  EXPECT_EQ(Error(), c.code);
  // The checks below read the marked text and the contents of this field, so they mean nothing if
  // the error is in another one.
  ASSERT_EQ(session.language.error.field, c.errorField);
  EXPECT_EQ(MarkStart(), c.start);
  EXPECT_EQ(Marked(), c.marked);
  EXPECT_EQ(Text(c.errorField), c.fieldAfter);
  EXPECT_EQ(Mark().kind, kMarkNone);
  // Nothing of the reading stays behind.
  EXPECT_EQ(session.language.code.position, position);
  EXPECT_EQ(session.language.letters.flags, flags);
}

// Leading blanks count towards the start of the mark, so the 3 in "  x 3" is at 4. A value may not
// depend on x or y, not even through a definition: "x = a" is refused because a is 2 * x. Where
// something is missing, a blank is marked, and one is added if the text has none there, as in "x =
// 2 (3)".
INSTANTIATE_TEST_SUITE_P(
    Errors, ValueErrorTest,
    ::testing::Values(
        ValueErrorCase{"y = x ^ 3", kXField, "a", 32, kXField, 0, "a", "a"},
        // No room for "x = " in front: refused instead of read shorter.
        ValueErrorCase{"y = x ^ 3", kXField, "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", 29, kXField, 0, "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1", "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1"},
        ValueErrorCase{"y = x ^ 3", kYField, "a = 3", 33, kYField, 0, "a", "a = 3"},
        ValueErrorCase{"y = x ^ 3", kXField, "x 3", 34, kXField, 2, "3", "x 3"},
        ValueErrorCase{"y = x ^ 3", kYField, "y 3", 34, kYField, 2, "3", "y 3"},
        ValueErrorCase{"y = x ^ 3", kXField, "  x 3", 34, kXField, 4, "3", "  x 3"},
        ValueErrorCase{"y = x ^ 3", kXField, "x", 32, kXField, 1, " ", "x "},
        ValueErrorCase{"y = x ^ 3", kXField, "x =", 32, kXField, 3, " ", "x = "},
        ValueErrorCase{"y = x ^ 3", kXField, "x == 3", 32, kXField, 3, " ", "x = "},
        ValueErrorCase{"y = x ^ 3", kYField, "x", 32, kXField, 1, " ", "x "},
        ValueErrorCase{"y = x ^ 3", kXField, "x = x + 1", 35, kXField, 4, "x + 1", "x = x + 1"},
        ValueErrorCase{"y = x ^ 3", kXField, "x = 2 * y", 35, kXField, 4, "2 * y", "x = 2 * y"},
        ValueErrorCase{"y = a * x, a = 2 * x", kXField, "x = a", 35, kXField, 4, "a", "x = a"},
        ValueErrorCase{"y = x ^ 3", kXField, "x = w", kErrNotDefined, kXField, 4, "w", "x = w"},
        ValueErrorCase{"y = x ^ 3", kXField, "3 +", kErrOperandExpected, kXField, 7, " ", "x = 3 + "},
        ValueErrorCase{"y = x ^ 3", kXField, "x = 2(3)", kErrSignExpected, kXField, 5, " ", "x = 2 (3)"},
        ValueErrorCase{"y = x ^ 3", kXField, "x = 2 3", kErrSignExpected, kXField, 5, " ", "x = 2 3"}));

}  // namespace
}  // namespace plotvane::testing
