// What an Enter shows in the x and y fields, and what it remembers.
#include <cmath>

#include "tests/core/session_fixture.h"

namespace plotvane::testing {
namespace {

// Types equations into the two input fields of a session and checks what comes out: the texts
// shown, the letters remembered, the curve entries and their code. A table of cases covers plain
// results, each from a single input. The later tests call Enter several times on one session,
// because the state left by one input decides what the next one does. Code is checked either byte
// by byte or by setting x in the letter table and running the statements, so x has to be set after
// Enter and before the run.
struct ResultCase {
  const char* field1;
  const char* field2;
  const char* x;
  const char* y;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of ResultCase. Without it a failing case would be reported as raw bytes instead of its texts.
void PrintTo(const ResultCase& c, std::ostream* os) {
  *os << '"' << c.field1 << "\" | \"" << c.field2 << "\" shows \"" << c.x << "\" and \"" << c.y << '"';
}

class ResultTest : public SessionTest, public ::testing::WithParamInterface<ResultCase> {};

// The error must be 0 for every case, including "1/0" and "sqrt(-4)": infinity and "not defined"
// are results to show, not input errors.
TEST_P(ResultTest, ShowsTheResultTexts) {
  const ResultCase& c = GetParam();
  Enter(c.field1, c.field2);
  EXPECT_EQ(Error(), 0) << ui.shownCode;
  EXPECT_EQ(X(), c.x);
  EXPECT_EQ(Y(), c.y);
}

// Powers group from the left: 2^3^2 is (2^3)^2 = 64, not 2^9 = 512. A comma directly between
// digits is a decimal sign, as in "0,5 * 2", while a comma followed by a blank separates
// definitions. 0.49999999999999994 is the double just below one half; rounding by adding 0.5 and
// cutting off would give 1. An input containing x is a curve even where the x terms cancel, so its
// fields stay empty. Capital letters come back in lower case, also outside ASCII.
INSTANTIATE_TEST_SUITE_P(
    Calculator, ResultTest,
    ::testing::Values(ResultCase{"a = 10 - 2 * 3", "", "", "a = 4"}, ResultCase{"3 + 4", "", "", "y = 7"},
                      ResultCase{"2^3^2", "", "", "y = 64"}, ResultCase{"0,5 * 2", "", "", "y = 1"},
                      ResultCase{"1/3", "", "", "y = 0,33333"}, ResultCase{"2 * pi", "", "", "y = 6,2832"},
                      ResultCase{"sqrt(2) ^ 3", "", "", "y = 2,8284"}, ResultCase{"e", "", "", "y = 2,7183"},
                      ResultCase{"1/0", "", "", "y = infinity"}, ResultCase{"-1/0", "", "", "y = - infinity"},
                      ResultCase{"0/0", "", "", "y = not defined"}, ResultCase{"sqrt(-4)", "", "", "y = not defined"},
                      ResultCase{"round(2.5) + round(-2.5)", "", "", "y = 0"},
                      ResultCase{"round(0.49999999999999994)", "", "", "y = 0"},
                      ResultCase{"(-2)^3", "", "", "y = -8"}, ResultCase{"- x ^ 2 + x ^ 2 + 1", "", "", ""},
                      ResultCase{"a = 1, b = 2, c = 3", "", "a = 1", "b = 2,  c = 3"},
                      ResultCase{"A = 2, b = a + 1", "", "a = 2", "b = 3"},
                      ResultCase{"y = 5, a = 3", "", "", "y = 5"},
                      ResultCase{"\xC4 = 2, \xDF = 3, \xFF = 4", "", "\xE4 = 2", "\xDF = 3,  \xFF = 4"},
                      ResultCase{"y = 2,5 * 2", "", "", "y = 5"}, ResultCase{"a = 2", "b = 3", "a = 2", "b = 3"},
                      ResultCase{"3 + 4", "5 * 6", "y = 7", "y = 30"},
                      ResultCase{"y = 1, y = 2, y = 3", "", "y = 1, 2", "y = 3"},
                      ResultCase{"", "", "", ""}, ResultCase{"   ,  ", "", "", ""}));

// The right side uses the old value while a is redefined: a is 4, so a + 1 stores 5. Even the
// built-in e can be overwritten, and then e * a is 3 * 5 = 15.
TEST_F(SessionTest, ConstantsAreRememberedUntilDefinedAgain) {
  Enter("a = 10 - 2 * 3");
  Enter("b = a + 1");
  EXPECT_EQ(Y(), "b = 5");
  Enter("a = a + 1");
  EXPECT_EQ(Y(), "a = 5");
  Enter("e = 3");
  Enter("e * a");
  EXPECT_EQ(Y(), "y = 15");
}

TEST_F(SessionTest, ARememberedYServesTheNextInput) {
  Enter("3 + 4");
  EXPECT_EQ(Y(), "y = 7");
  ASSERT_EQ(Curves().count, 1);  // the horizontal line y = 7
  Enter("y + 5");
  EXPECT_EQ(Y(), "y = 12");
  Enter("y = y + 1");
  EXPECT_EQ(Y(), "y = 13");
}

// With one result per field, the value of field 2 comes first: 30 at index 0, then 7 from field 1.
// Within a single field of three definitions, the last one, c = 3, is at index 2.
TEST_F(SessionTest, ResultValuesKeepTheLastCalculation) {
  Enter("3 + 4", "5 * 6");
  const ResultValues& r = session.equations.resultValues;
  ASSERT_EQ(r.count, 2);
  EXPECT_EQ(r.values[0], 30.0);
  EXPECT_EQ(r.values[1], 7.0);
  Enter("y = x ^ 2");  // drawing only: the results stay
  EXPECT_EQ(session.equations.resultValues.count, 2);
  Enter("a = 1, b = 2, c = 3");
  ASSERT_EQ(session.equations.resultValues.count, 3);
  EXPECT_EQ(session.equations.resultValues.values[2], 3.0);
}

// A constant is computed in the extended arithmetic of a curve's terms:
// no intermediate overflows, and the curve's value at 1 is the same number.
// Reference: 1E200 * 1E200 / 1E300 of the three doubles, exactly (python3
// fractions), is 9.999999999999998e+99 when rounded.
TEST_F(SessionTest, ConstantsComputeInTheArithmeticOfCurves) {
  // The product 1E400 lies beyond the largest double, about 1.8E308, so computing in doubles would
  // give infinity. In the wider type the division brings it back to about 1E100.
  Enter("a = 1E200 * 1E200 / 1E300");
  const double a = session.language.letters.values[0];
  const double reference = 9.999999999999998e+99;
  // The tolerance is the distance from the reference to the next smaller double, so the result may
  // be off by one last place at most.
  EXPECT_LE(std::fabs(a - reference), reference - std::nextafter(reference, 0.0));
  Enter("y = x * 1E200 * 1E200 / 1E300");
  // With x = 1 the curve multiplies and divides the same numbers as the constant did, which is why
  // exact equality can be asked for below.
  session.language.letters.values[kLetterX] = 1;
  // The statement's expression follows its header byte and letter.
  const double curve =
      static_cast<double>(EvaluateAt(session.language.code, Curves().start[0] + 2, session.language.letters.values.data()));
  EXPECT_EQ(curve, a);
  Enter("b = 2 * pi * 1E300 * 1E300 / 1E300 / 1E300");
  EXPECT_EQ(session.language.letters.values[1], static_cast<double>(2 * 3.141592653589793238462643383279502884L));
}

// The separator setting governs the output. Input with a point is also read under the default
// setting, as round(2.5) in the table above shows.
TEST_F(SessionTest, ResultsFollowTheNumberFormat) {
  session.settings.numberFormat.pointSeparator = 1;
  Enter("2 / 3");
  EXPECT_EQ(Y(), "y = 0.66667");
  Enter("1000000 * 1.5");
  EXPECT_EQ(Y(), "y = 1.5*10^6");
}

TEST_F(SessionTest, CurvesLeaveTheFieldsEmptyAndAddOneEntry) {
  Enter("x ^ 2");
  EXPECT_EQ(X(), "");
  EXPECT_EQ(Y(), "");
  ASSERT_EQ(Curves().count, 1);
  EXPECT_EQ(EntryCode(0), std::string("\x01\x18\x0D\x03\x17", 5));

  // Two y definitions in one input share one entry, which replaces the unfrozen x ^ 2, so the
  // count stays 1 while two assignments are counted.
  Enter("y = x ^ 3, y = 8");
  ASSERT_EQ(Curves().count, 1);
  EXPECT_EQ(session.equations.yAssignCount, 2);
  // The start after the last entry marks its end, so start[1] is valid here although there is only
  // one entry.
  RunStatements(session.language.code, Curves().start[0], Curves().start[1], session.language.letters,
                session.language.results);
  EXPECT_EQ(session.language.results.yCount, 2);
}

TEST_F(SessionTest, FrozenEntriesStayAndTheNewOneComesLast) {
  session.settings.currentColor = 3;
  Enter("y = x");
  session.equations.curves.frozen[0] = 1;
  session.settings.currentColor = 5;
  Enter("y = 2 * x");
  Enter("y = 3 * x");  // replaces the unfrozen second entry
  ASSERT_EQ(Curves().count, 2);
  EXPECT_EQ(Curves().color[0], 3);
  EXPECT_EQ(Curves().color[1], 5);
  EXPECT_EQ(EntryCode(0), std::string("\x01\x18\x03\x17", 4));
  EXPECT_EQ(session.equations.selectedEntry, 1);
  // Empty input removes the unfrozen entry and keeps the frozen one.
  Enter("");
  EXPECT_EQ(Curves().count, 1);
}

TEST_F(SessionTest, FiftyFiveFrozenEntriesAreTheLimit) {
  for (int i = 0; i < 55; ++i) {
    Enter("y = x");
    ASSERT_EQ(Error(), 0);
    // Each entry has to be frozen before the next Enter, which would otherwise replace it and
    // leave the count at 1.
    session.equations.curves.frozen[Curves().count - 1] = 1;
  }
  Enter("y = 2 * x");
  EXPECT_EQ(Error(), 0);
  EXPECT_EQ(Curves().count, 56);
  // One unfrozen entry still fits after 55 frozen ones. Once it is frozen too, nothing can be
  // replaced, so the next curve is refused and the 56 entries stay. The error belongs to neither
  // field.
  session.equations.curves.frozen[55] = 1;
  Enter("y = 3 * x");
  EXPECT_EQ(Error(), kErrTooManyEquations);
  EXPECT_EQ(session.language.error.field, kNoField);
  EXPECT_EQ(Curves().count, 56);
}

TEST_F(SessionTest, DefinitionsWorkInAnyOrderAndAcrossFields) {
  // The pieces are built with explicit lengths because the stored constants contain zero bytes, at
  // which a plain string literal would end.
  const std::string expected = std::string("\x01\x18\x04\x06\x02", 5) +
                               std::string("\0\0\0\0\0\0\0\x40", 8) + "\x03\x17\x02" +
                               std::string("\0\0\0\0\0\0\x08\xC0", 8);
  Enter("y = a * x + b, a = 2, b = -3");
  EXPECT_EQ(EntryCode(0), expected);
  Enter("a = 2, b = -3, y = a * x + b");
  EXPECT_EQ(EntryCode(0), expected);
  Enter("a = 2, b = -3", "y = a * x + b");
  EXPECT_EQ(EntryCode(0), expected);
  EXPECT_EQ(Error(), 0);
}

TEST_F(SessionTest, AuxiliaryLettersBecomeStatementsBeforeTheirUse) {
  // Since a depends on x it cannot be replaced by a number and is computed anew in the entry: x =
  // 3 gives a = 6 and then y = 7.
  Enter("y = a + 1, a = 2 * x");
  ASSERT_EQ(Error(), 0);
  session.language.letters.values[kLetterX] = 3.0;
  RunStatements(session.language.code, Curves().start[0], Curves().start[1], session.language.letters,
                session.language.results);
  ASSERT_EQ(session.language.results.yCount, 1);
  EXPECT_EQ(session.language.results.y[0], 7.0);
  // What depended on x is forgotten by the next input.
  Enter("a");
  EXPECT_EQ(Error(), kErrNotDefined);
}

TEST_F(SessionTest, ACurveKeepsTheValueItsConstantsHadWhenItWasMade) {
  Enter("a = 2");
  Enter("y = 3 * a * x");
  EXPECT_EQ(EntryCode(0), std::string("\x01\x18\x06\x02", 4) + std::string("\0\0\0\0\0\0\x18\x40", 8) + "\x03\x17");
  // Unlike the letter a, pi is not written out as a number: this entry has six bytes, too few to
  // hold an eight-byte constant.
  Enter("y = pi * x");
  EXPECT_EQ(EntryCode(0), std::string("\x01\x18\x06\x0B\x03\x17", 6));
}

TEST_F(SessionTest, XCurvesAndTheRememberedLettersOfCurves) {
  Enter("x = y ^ 2");
  ASSERT_EQ(Error(), 0);
  // The count is read without running the statements here, so Enter itself has to leave it at 1.
  EXPECT_EQ(session.language.results.xCount, 1);
  Enter("y = x, a = 2");
  EXPECT_EQ(Error(), 0);
  Enter("a = 2, y = x");
  EXPECT_EQ(Error(), 0);
  EXPECT_EQ(Letter('a'), 2.0);
  Enter("a");
  EXPECT_EQ(Y(), "y = 2");
}

TEST_F(SessionTest, StatementsRunForOneValueOfX) {
  Enter("y = x, y = 2 * x");
  session.language.letters.values[kLetterX] = 3.0;
  StatementResults& r = session.language.results;
  RunStatements(session.language.code, Curves().start[0], Curves().End(), session.language.letters, r);
  // A field is handled from its last definition backwards.
  ASSERT_EQ(r.yCount, 2);
  EXPECT_EQ(r.y[0], 6.0);
  EXPECT_EQ(r.y[1], 3.0);
}

}  // namespace
}  // namespace plotvane::testing

namespace plotvane::testing {
namespace {

// The return value tells whether an error is pending, not whether anything was computed: the
// corrected input is analysed and still returns false.
TEST_F(SessionTest, RecomputeRunsOnlyForModifiedEquationsOrAPendingError) {
  Enter("y = x");
  EXPECT_FALSE(Recompute(session, ui));
  EXPECT_EQ(ui.busyCount, 0);  // nothing to do

  ui.Plain(kEquationField1).Type("y = 2 3");
  EXPECT_TRUE(Recompute(session, ui));
  EXPECT_EQ(ui.busyCount, 1);
  EXPECT_EQ(ui.graphInvalidations, 1);
  EXPECT_TRUE(Recompute(session, ui));  // still pending: analysed again
  EXPECT_EQ(ui.busyCount, 2);

  ui.Plain(kEquationField1).Type("y = 2 * 3");
  EXPECT_FALSE(Recompute(session, ui));
  EXPECT_EQ(Y(), "y = 6");
}

}  // namespace
}  // namespace plotvane::testing

namespace plotvane::testing {
namespace {

TEST_F(SessionTest, ALoneSignLeavesNoCodeBehind) {
  // "- a = 2" defines a; the "-" left of it compiles to nothing and must
  // not leave a negation in front of the curve's statement.
  Enter("y = x", "- a = 2");
  ASSERT_EQ(Error(), 0);
  ASSERT_EQ(Curves().count, 1);
  EXPECT_EQ(EntryCode(0), std::string("\x01\x18\x03\x17", 4));
  EXPECT_EQ(Letter('a'), 2.0);
  Enter("y = x", "-");
  EXPECT_EQ(EntryCode(0), std::string("\x01\x18\x03\x17", 4));
}

TEST_F(SessionTest, ADefinitionWaitingForTheNextPassKeepsTheCurvesLeftOfIt) {
  // a waits for c, which field 2 computes from q in the next pass; the
  // curve y = x left of "a = c" is complete already and must stay.
  Enter("q = 2, y = x, a = c", "c = q");
  ASSERT_EQ(Error(), 0);
  ASSERT_EQ(Curves().count, 1);
  EXPECT_EQ(Letter('a'), 2.0);
  EXPECT_EQ(Letter('c'), 2.0);
  // The value 5 differs from the 2 that q, c and a hold, so a curve that took one of those instead
  // of x would be noticed.
  session.language.letters.values[kLetterX] = 5.0;
  RunStatements(session.language.code, Curves().start[0], Curves().start[1], session.language.letters,
                session.language.results);
  ASSERT_EQ(session.language.results.yCount, 1);
  EXPECT_EQ(session.language.results.y[0], 5.0);
}

}  // namespace
}  // namespace plotvane::testing
