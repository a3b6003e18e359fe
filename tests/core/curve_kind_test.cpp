// The curve kinds: what each answers of its curves, checked against the
// formulas' own values.
#include <gtest/gtest.h>

#include <cmath>

#include "equations/curve_kind.h"
#include "session_fixture.h"

namespace plotvane::testing {
namespace {

// Checks how curves are numbered, evaluated and differentiated for the two kinds, y as a function
// of x and x as a function of y. Each test enters equations into a session, names a curve by kind,
// entry and number, and compares the answers with closed formulas. An entry number limits the
// count to that entry, while kWholeTable counts through all entries. Evaluating a curve runs the
// session's statements and leaves the argument in its letter table, so the tests share that state
// with the code they call.
class CurveKindTest : public SessionTest {
 protected:
  // A kept entry of its own, then the entry being typed.
  void EnterTwoEntries(const std::string& first, const std::string& second) {
    Enter(first);
    // Marking the last entry as frozen makes the next Enter add an entry instead of replacing this
    // one.
    session.equations.curves.frozen[Curves().count - 1] = 1;
    Enter(second);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Curves().count, 2);
  }
};

constexpr Curve kY0{CurveKind::FunctionOfX, kWholeTable, 0};
constexpr Curve kY1{CurveKind::FunctionOfX, kWholeTable, 1};
constexpr Curve kX0{CurveKind::FunctionOfY, kWholeTable, 0};

// Because numbering starts at the last curve of the input, kY0 is x ^ 2 - 4 and kY1 is 2 * x, the
// reverse of the order typed.
TEST_F(CurveKindTest, AFunctionCurveHasItsFormulasValueAtEveryArgument) {
  // A run gives the curves of an input from its last one back.
  Enter("y = 2 * x, y = x ^ 2 - 4, x = y ^ 3 / 8");
  ASSERT_EQ(CurveCount(session, CurveKind::FunctionOfX, kWholeTable), 2);
  ASSERT_EQ(CurveCount(session, CurveKind::FunctionOfY, kWholeTable), 1);
  EXPECT_EQ(CurvesIn(session.language.results), 3);
  for (const double t : {-3.5, -1.0, 0.0, 0.25, 7.0}) {
    EXPECT_DOUBLE_EQ(CurveValueAt(session, kY0, t), t * t - 4) << t;
    EXPECT_EQ(Letter('x'), t);  // the argument letter is the one set
    EXPECT_DOUBLE_EQ(CurveValueAt(session, kY1, t), 2 * t) << t;
    EXPECT_DOUBLE_EQ(CurveValueAt(session, kX0, t), t * t * t / 8) << t;
    EXPECT_EQ(Letter('y'), t);
  }
  // Not given by the run, or not a number: not defined either way.
  EXPECT_TRUE(std::isnan(CurveValueAt(session, {CurveKind::FunctionOfX, kWholeTable, 2}, 1)));
  // A number below zero is answered with NaN just like the 2 above, which is one past the two y
  // curves.
  EXPECT_TRUE(std::isnan(CurveValueAt(session, {CurveKind::FunctionOfY, kWholeTable, -1}, 1)));
  Enter("y = sqrt(x)");
  EXPECT_TRUE(std::isnan(CurveValueAt(session, kY0, -1)));
}

// The first entry holds two y curves, numbers 0 and 1, so the second entry's y = 3 * x is 0 within
// its entry and 2 in the whole table. Both names must give 3 * 4 = 12.
TEST_F(CurveKindTest, AnEntrysCurvesAreNumberedAfterThoseOfTheEntriesBeforeIt) {
  EnterTwoEntries("y = x + 1, y = x + 2", "y = 3 * x, x = 5 - y");
  EXPECT_EQ(CurveCount(session, CurveKind::FunctionOfX, 0), 2);
  EXPECT_EQ(CurveCount(session, CurveKind::FunctionOfX, 1), 1);
  EXPECT_EQ(CurveCount(session, CurveKind::FunctionOfX, kWholeTable), 3);
  const Curve own{CurveKind::FunctionOfX, 1, 0}, whole{CurveKind::FunctionOfX, kWholeTable, 2};
  EXPECT_EQ(CurveValueAt(session, own, 4), 12);
  EXPECT_EQ(CurveValueAt(session, whole, 4), 12);
  EXPECT_EQ(CurveValueAt(session, {CurveKind::FunctionOfY, 1, 0}, 4), 1);
  // The first entry has no x curve, and the one in the second must not stand in for it.
  EXPECT_TRUE(std::isnan(CurveValueAt(session, {CurveKind::FunctionOfY, 0, 0}, 4)));
  // A curve named within its entry runs only that entry's statements, from its start to the end of
  // the table here, and keeps its number 0 in that run. The whole-table name starts at the first
  // entry.
  const CurveRun run = RunOf(Curves(), own);
  EXPECT_EQ(run.statements.start, Curves().start[1]);
  EXPECT_EQ(run.statements.end, Curves().End());
  EXPECT_EQ(RunOf(Curves(), whole).statements.start, Curves().start[0]);
  EXPECT_EQ(run.curve, 0);
}

// For an x curve the argument is y, so argument 2 and value 5 make the point (5, 2), and the slope
// dy/dx is the reciprocal of the derivative: 4 gives 0.25 and -0.5 gives -2.
TEST_F(CurveKindTest, PointsAndSlopesComeOutInXAndYWhicheverTheArgument) {
  struct Case {
    CurveKind kind;
    double argument, value, x, y;
    long double derivative, slope;
  } const cases[] = {
      {CurveKind::FunctionOfX, 2, 5, 2, 5, 3, 3},
      {CurveKind::FunctionOfY, 2, 5, 5, 2, 4, 0.25},
      {CurveKind::FunctionOfY, -1, 0, 0, -1, -0.5, -2},
  };
  for (const Case& c : cases) {
    const CurveKindRules& rules = RulesOf(c.kind);
    const CurvePoint p = rules.PointAt(c.argument, c.value);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(rules.ArgumentOf(p), c.argument);
    EXPECT_EQ(rules.ValueOf(p), c.value);
    EXPECT_EQ(rules.SlopeOf(c.derivative), c.slope);
  }
  // x(y) standing still: a vertical tangent; rising without bound: a
  // horizontal one. A y(x) rising without bound has none.
  EXPECT_TRUE(std::isinf(*RulesOf(CurveKind::FunctionOfY).SlopeOf(0)));
  EXPECT_EQ(RulesOf(CurveKind::FunctionOfY).SlopeOf(HUGE_VALL), 0);
  EXPECT_FALSE(RulesOf(CurveKind::FunctionOfX).SlopeOf(HUGE_VALL).has_value());
  EXPECT_FALSE(RulesOf(CurveKind::FunctionOfX).SlopeOf(-HUGE_VALL).has_value());
}

TEST_F(CurveKindTest, ADualRunGivesEachKindsDerivativeByItsOwnArgument) {
  Enter("y = x ^ 3, x = sin(y)");
  // A copy, so the arguments set here do not reach the session's own letters.
  LetterTable letters = session.language.letters;
  letters.values[kLetterX] = 2;
  letters.values[kLetterY] = 0.5;
  for (const CurveKind kind : kCurveKinds) {
    const CurveKindRules& rules = RulesOf(kind);
    DualResults dual;
    // Both statements run each time, but the derivative is taken by the letter passed here. At x =
    // 2 the cube gives 8 with slope 3 * 2^2 = 12.
    RunStatementsDual(session.language.code, Curves().start[0], Curves().End(), letters, rules.ArgumentLetter(),
                      dual);
    const std::optional<Dual> d = rules.DualIn(dual, 0);
    ASSERT_TRUE(d.has_value());
    if (kind == CurveKind::FunctionOfX) {
      EXPECT_DOUBLE_EQ(static_cast<double>(d->value), 8);
      EXPECT_DOUBLE_EQ(static_cast<double>(d->slope), 12);
    } else {
      EXPECT_DOUBLE_EQ(static_cast<double>(d->value), std::sin(0.5));
      EXPECT_DOUBLE_EQ(static_cast<double>(d->slope), std::cos(0.5));
    }
    // The input has one curve of each kind, so number 1 is empty for both.
    EXPECT_FALSE(rules.DualIn(dual, 1).has_value());
  }
}

// The third argument is the kind wanted, the fourth the one to fall back on. Among several curves
// of a kind the highest number counts as newest, here 1 for y.
TEST_F(CurveKindTest, TheNewestCurveIsOfThePreferredKindWhenThereIsOne) {
  Enter("y = x, y = 2 * x, x = y");
  // A reference, so it shows the results of each later run without being fetched again.
  const StatementResults& r = session.language.results;
  RunStatements(session.language, WholeTableRun(Curves()).statements);
  EXPECT_EQ(NewestCurve(r, kWholeTable, CurveKind::FunctionOfX, CurveKind::FunctionOfY), kY1);
  EXPECT_EQ(NewestCurve(r, kWholeTable, CurveKind::FunctionOfY, CurveKind::FunctionOfX), kX0);
  Enter("x = 2 * y");
  RunStatements(session.language, WholeTableRun(Curves()).statements);
  EXPECT_EQ(NewestCurve(r, kWholeTable, CurveKind::FunctionOfX, CurveKind::FunctionOfY), kX0);
  // An input that gives no curve at all yields nothing, whichever kind is preferred.
  Enter("a = 3");
  RunStatements(session.language, WholeTableRun(Curves()).statements);
  EXPECT_FALSE(NewestCurve(r, kWholeTable, CurveKind::FunctionOfX, CurveKind::FunctionOfY).has_value());
}

// Kind and number are stored apart in the equation state, so each curve is read back after it is
// set. Setting nothing is a state of its own, and a new session starts without a current curve.
TEST_F(CurveKindTest, TheCurrentCurveIsKeptAsThePickedKindAndNumber) {
  EquationState& eq = session.equations;
  EXPECT_FALSE(CurrentCurve(eq).has_value());
  for (const Curve c : {kY1, kX0}) {
    SetCurrentCurve(eq, c);
    EXPECT_EQ(eq.pickedKind, c.kind == CurveKind::FunctionOfX ? kPickedYCurve : kPickedXCurve);
    EXPECT_EQ(CurrentCurve(eq), c);
  }
  SetCurrentCurve(eq, std::nullopt);
  EXPECT_EQ(eq.pickedKind, kPickedNothing);
}

}  // namespace
}  // namespace plotvane::testing
