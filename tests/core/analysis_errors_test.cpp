// Every input error with its number, its field and the marked characters.
#include "tests/core/session_fixture.h"

namespace plotvane::testing {
namespace {

// One row of the tables below: two field texts entered together and the report they must give.
// Positions count from 0.
struct ErrorCase {
  const char* field1;
  const char* field2;
  int code;
  int field;
  int start;            // of the marker in that field's text after the report
  const char* marked;   // the selected characters
  // Null skips the comparison of the text, so a row without it does not claim that the field
  // stayed as typed.
  const char* fieldAfter = nullptr;  // the field's text when a blank was inserted
};

// googletest finds this by the argument's namespace and uses it to describe a failing row; without
// it the row would be printed as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
  *os << '"' << c.field1 << "\" | \"" << c.field2 << "\" gives error " << c.code << " in field " << c.field
      << " marking \"" << c.marked << '"';
}

// googletest builds a new fixture for each row, so no letter or curve of one row is remembered in
// the next. The rows about letters that are not remembered depend on this.
class ErrorTest : public SessionTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorTest, ReportsTheErrorAndMarksIt) {
  const ErrorCase& c = GetParam();
  Enter(c.field1, c.field2);
  EXPECT_EQ(Error(), c.code);
  // A fatal check, because the marker and text compared below mean nothing when the error landed
  // in another field.
  ASSERT_EQ(session.language.error.field, c.field);
  // An error that belongs to no field has no marker to compare. Its row ends here, before the
  // checks on curves and code.
  if (c.field == kNoField) return;
  EXPECT_EQ(MarkStart(), c.start);
  EXPECT_EQ(Marked(), c.marked);
  if (c.fieldAfter) {
    EXPECT_EQ(Text(c.field), c.fieldAfter);
  }
  // Nothing of a failed input survives.
  EXPECT_EQ(Curves().count, 0);
  // Zero holds only because a row starts without frozen curves; with some kept, the position goes
  // back to their end instead.
  EXPECT_EQ(session.language.code.position, 0);
}

// In "y = 2 3" the 3 stands at 6 and the marker moves to the blank at 5. In "y = sin2" the 2 at 7
// has no blank before it, so one is put in at 7 and marked. "()" has a marker of two characters
// and stays at 0 with its text unchanged.
INSTANTIATE_TEST_SUITE_P(
    Compiler, ErrorTest,
    ::testing::Values(
        ErrorCase{"y = 2 # x", "", kErrUnknownSign, 1, 6, "#"},
        // An unknown sign is reported as such, also when a number follows.
        ErrorCase{"y = x # 3", "", kErrUnknownSign, 1, 6, "#"},
        ErrorCase{"y = 2 ? 3", "", kErrUnknownSign, 1, 6, "?"},
        ErrorCase{"y = x \x96 3", "", kErrUnknownSign, 1, 6, "\x96"},
        ErrorCase{"y = w * x", "", kErrNotDefined, 1, 4, "w"},
        ErrorCase{"y = x + y", "", kErrXAndYOnRight, 1, 6, "+"},
        ErrorCase{"y = abx", "", kErrUnknownName, 1, 4, "abx"},
        ErrorCase{"y = squareroot x", "", kErrParenthesisRequired, 1, 15, "x"},
        ErrorCase{"y = sin2", "", kErrSignExpected, 1, 7, " ", "y = sin 2"},
        ErrorCase{"y = 3 * (4 - x", "", kErrUnclosedBracket, 1, 8, "("},
        ErrorCase{"y = 2 * 1 - x)", "", kErrUnmatchedClosingBracket, 1, 13, ")"},
        ErrorCase{"y = (a * x   a = 2)", "", kErrEqualSignInParenthesis, 1, 15, "="},
        ErrorCase{"(a = 2", "", kErrUnclosedBracket, 1, 0, "("},
        ErrorCase{"1,000.00", "", kErrWrongNumber, 1, 5, "."},
        ErrorCase{"y = 1.5E -6", "", kErrWrongNumber, 1, 8, " "},
        ErrorCase{"1e999", "", kErrWrongNumber, 1, 0, "1e999"},
        // A one-character marker of errors 19 to 23 moves onto the blank
        // before it, or a blank is put in for it.
        ErrorCase{"y = 2 3", "", kErrSignExpected, 1, 5, " "},
        ErrorCase{"y = 2(x)", "", kErrSignExpected, 1, 5, " ", "y = 2 (x)"},
        ErrorCase{"y = 2x", "", kErrSignMissingBeforeX, 1, 5, " ", "y = 2 x"},
        ErrorCase{"y = 2 x", "", kErrSignMissingBeforeX, 1, 5, " ", "y = 2 x"},
        ErrorCase{"y = ax", "", kErrSignMissingBeforeX, 1, 5, " ", "y = a x"},
        ErrorCase{"y = 2 \xB7", "", kErrOperandExpected, 1, 7, " ", "y = 2 \xB7 "},
        ErrorCase{"(2)(3)", "", kErrSignExpected, 1, 3, " ", "(2) (3)"},
        ErrorCase{"()", "", kErrOperandExpected, 1, 0, "()"},
        ErrorCase{"2 * ()", "", kErrOperandExpected, 1, 4, "()"},
        ErrorCase{"1,5,2", "", kErrSignExpected, 1, 3, " ", "1,5 ,2"}));

// Both fields make up one input: "a = 1" with "a = 2" is a double definition, marked at the later
// one in field 2. Of two signs in a row the second is at fault: in "Y  =  X*-2" the minus at 8
// gets a blank put in before it. A comma after a letter separates, so "3 + a, 5 * 6" fails at the
// comma itself.
INSTANTIATE_TEST_SUITE_P(
    PrecheckAndDefinitions, ErrorTest,
    ::testing::Values(
        ErrorCase{"A = 1,  A = 2", "", kErrDefinedTwice, 1, 8, "A"},
        ErrorCase{"a = 1", "a = 2", kErrDefinedTwice, 2, 0, "a"},
        ErrorCase{"a = b = 3", "", kErrMisplacedEqualSign, 1, 6, "="},
        ErrorCase{"ab = 3", "", kErrOneLetterOnLeft, 1, 0, "ab "},
        ErrorCase{"y + 1 = 2 * x", "", kErrOneLetterOnLeft, 1, 4, "1"},
        ErrorCase{"2 x = 3", "", kErrOneLetterOnLeft, 1, 0, "2 x"},
        ErrorCase{"= 3", "", kErrOneLetterOnLeft, 1, 0, "="},
        ErrorCase{"y = x, = 3", "", kErrOneLetterOnLeft, 1, 7, "="},
        ErrorCase{"a = ", "", kErrOperandExpected, 1, 3, " "},
        ErrorCase{"Y  =  2 + * X", "", kErrTwoSigns, 1, 9, " "},
        ErrorCase{"Y  =  X ** 2", "", kErrTwoSignsStars, 1, 9, "*"},
        ErrorCase{"Y  =  X * - 2", "", kErrTwoSignsMinus, 1, 9, " "},
        ErrorCase{"Y  =  X*-2", "", kErrTwoSignsMinus, 1, 8, " ", "Y  =  X* -2"},
        ErrorCase{"y = * x", "", kErrOperandExpected, 1, 3, " "},
        ErrorCase{"Y  =  X * ,", "", kErrCommaOperandExpected, 1, 10, ","},
        // The comma after 4 is read as its decimal point, as in "y = 5, a = 3".
        ErrorCase{"3 + 4, 5 * 6", "", kErrSignExpected, 1, 6, " "},
        ErrorCase{"3 + a, 5 * 6", "", kErrMisplacedComma, 1, 5, ","},
        ErrorCase{"sin, a = 2", "", kErrMisplacedComma, 1, 3, ","},
        ErrorCase{"y = x + Y, ", "", kErrXAndYOnRight, 1, 6, "+"},
        ErrorCase{"a = 2 * x", "", kErrWhereIsY, 0, 0, ""},
        ErrorCase{"a = b - 1, b = a * 2", "", kErrCircular, 1, 4, "b"},
        ErrorCase{"x = x + 1", "", kErrXBothSides, 1, 0, "x ="},
        ErrorCase{"x = a, a = x", "", kErrCircular, 1, 2, "="},
        ErrorCase{"y = y + 1", "", kErrYBothSidesNotRemembered, 1, 4, "y"},
        // The y is marked, not a letter that waits for its definition.
        ErrorCase{"b = 1, y = y + b", "", kErrYBothSidesNotRemembered, 1, 11, "y"},
        ErrorCase{"c = 2, y = c * y", "", kErrYBothSidesNotRemembered, 1, 15, "y"},
        ErrorCase{"y * b", "b = 1", kErrYBothSidesNotRemembered, 1, 0, "y"},
        ErrorCase{"y = 2 * a, a = y + 1", "", kErrYBothSides, 1, 2, "="},
        ErrorCase{"y + 1, a = x", "", kErrOneLetterOnLeft, 1, 0, "y + 1, a"},
        ErrorCase{"y + 1", "y = x", kErrEqualSignNeeded, 1, 0, "y + 1"},
        ErrorCase{"a = a + 1", "", kErrSameSymbolBothSides, 1, 4, "a"}));

// Letters last from one input to the next, so a = 5 gives the a on the right a value. The curve in
// x still rules the self-reference out, and the marker now covers "a =" instead of the single a of
// the table row. With y remembered, the error is likewise another one than in the row "y = y + 1".
TEST_F(SessionTest, SelfReferenceNeedsARememberedLetterAndNoX) {
  Enter("a = 5");
  Enter("a = a + 1, y = x");
  EXPECT_EQ(Error(), kErrSameSymbolBothSides);
  EXPECT_EQ(Marked(), "a =");
  EXPECT_EQ(Letter('a'), 5.0);  // restored
  Enter("y = 3");
  Enter("y = y + 1, a = x");
  EXPECT_EQ(Error(), kErrYBothSides);
}

TEST_F(SessionTest, AFailedInputRestoresTheLettersAndDropsItsCode) {
  Enter("a = 1");
  Enter("y = x");
  Enter("a = 7, y = 2 3");
  EXPECT_EQ(Error(), kErrSignExpected);
  EXPECT_EQ(Letter('a'), 1.0);
  EXPECT_EQ(Curves().count, 0);  // the unfrozen entries are gone all the same
  EXPECT_EQ(X(), "");
  // A good input afterwards computes with the restored 1, not the 7 of the failed input, and
  // clears the pending error.
  Enter("a");
  EXPECT_EQ(Y(), "y = 1");
  EXPECT_EQ(Error(), 0);
  EXPECT_FALSE(session.language.error.Pending());
}

TEST_F(SessionTest, TypedSentencesGetALightHeartedReply) {
  Enter("what is the answer to everything?");
  EXPECT_EQ(Error(), kErrDontAskMe);
  EXPECT_EQ(Marked(), "what is the answer to everything?");
  EXPECT_EQ(ErrorMessage(ui.shownCode), "Don't ask me!");

  // The tick count modulo 4 picks the reply. The ticks 1000 to 1003 leave 0 to 3, so each of the
  // four replies comes up once.
  for (std::uint32_t tick = 0; tick < 4; ++tick) {
    ui.tickCount = 1000 + tick;
    Enter("tell me something nice");
    EXPECT_EQ(Error(), kErrFirstReply + static_cast<int>((1000 + tick) % 4));
    EXPECT_EQ(Marked(), "tell me something nice");
  }
  // This input and the next, 14 and 15 characters long, get the ordinary report at their first
  // unknown word, not a reply.
  Enter("what is 2 + 2?");
  EXPECT_EQ(Error(), kErrUnknownName);
  EXPECT_EQ(Marked(), "what");
  Enter("hello you there");  // 15 characters
  EXPECT_EQ(Error(), kErrUnknownName);
  EXPECT_EQ(Marked(), "hello");
}

TEST_F(SessionTest, InAFullFieldTheMarkerCoversTheLastCharacter) {
  // 14 characters, 184 blanks and the plus make 199, a full field. With room, a blank would be
  // added after the sign and marked, as in the row that ends in \xB7.
  const std::string full = "y = sin(x) * 2" + std::string(184, ' ') + "+";
  ASSERT_EQ(full.size(), 199u);
  Enter(full);
  EXPECT_EQ(Error(), kErrOperandExpected);
  EXPECT_EQ(Text(kEquationField1), full);  // no room for a blank
  EXPECT_EQ(MarkStart(), 198);
  EXPECT_EQ(Marked(), "+");
  // The end of a span is exclusive: 198 to 199 covers one character and stops at the length of the
  // text.
  const ErrorSpan& span = session.language.error.span;
  EXPECT_EQ(span.start, 198);
  EXPECT_EQ(span.end, 199);
}

// A blank for the marker inside a full field does not push its last
// character out.
TEST_F(SessionTest, AFullFieldLosesNothingToTheMarkersBlank) {
  // The x at 198 is what a blank put in before the bracket would push out. In the shorter "y =
  // 2(x)" that blank goes in and is marked; here the bracket at 3 is marked itself.
  const std::string full = "y=2(3)" + std::string(192, ' ') + "x";
  ASSERT_EQ(full.size(), 199u);
  Enter(full);
  EXPECT_EQ(Error(), kErrSignExpected);
  EXPECT_EQ(Text(kEquationField1), full);
  EXPECT_EQ(Marked(), "(");
}

TEST_F(SessionTest, UnusableMarkersCoverABlankAtTheEnd) {
  ui.Plain(kEquationField1).SetText("y = 1");
  session.language.error.field = kEquationField1;
  // The end, 99, lies far beyond the five characters of the text, so the span is dropped and a
  // blank added at 5 is marked.
  session.language.error.span.Set(3, 99);
  EXPECT_EQ(ReportInputError(ui, session.language.error, kErrOperandExpected), kErrOperandExpected);
  EXPECT_EQ(Text(kEquationField1), "y = 1 ");
  EXPECT_EQ(MarkStart(), 5);
  EXPECT_EQ(Marked(), " ");
  // An empty span covers nothing to show, so a blank is put in before the equal sign. The blank at
  // the end is left from the first report.
  session.language.error.span.Set(2, 2);
  ReportInputError(ui, session.language.error, kErrOperandExpected);
  EXPECT_EQ(Text(kEquationField1), "y  = 1 ");
  EXPECT_EQ(Marked(), " ");
  EXPECT_EQ(ErrorMessage(99), "Error number 99");
}

}  // namespace
}  // namespace plotvane::testing

namespace plotvane::testing {
namespace {

TEST_F(SessionTest, AFullCodeAreaRefusesMoreEquations) {
  // Each round adds 9 characters, and the condition keeps the text at least 3 below the limit.
  // Long sums of sines take much code, so fewer than 40 of them fill the area.
  std::string heavy = "y = x";
  while (heavy.size() + 11 < kFieldTextLimit) heavy += " + sin(x)";
  // Declared outside the loop because the checks below need it: when an input fails, it holds the
  // number of those that succeeded.
  int entries = 0;
  for (; entries < 40; ++entries) {
    Enter(heavy);
    ASSERT_LE(session.language.code.position, kCodeAreaSize);
    if (Error() != 0) break;
    // Freezes the newest curve so that later inputs keep it and the code adds up.
    session.equations.curves.frozen[Curves().count - 1] = 1;
  }
  EXPECT_EQ(Error(), kErrTooManyEquations);
  EXPECT_GT(entries, 5);
  EXPECT_EQ(Curves().count, entries);  // the frozen ones stay
  // The refused input gives back its code: the position is again the end of the last curve kept.
  EXPECT_EQ(session.language.code.position, Curves().End());
  Enter("");  // and an empty input is still fine
  EXPECT_EQ(Error(), 0);
}

// Texts that fill the field with one sign, nest brackets as deep as it allows or hold bytes
// outside ASCII. 100 opening brackets against 99 closing ones leave one open, while 99 on each
// side of an x balance and are accepted.
TEST_F(SessionTest, HostileTextsGetAnErrorOrAResultNeverACrash) {
  const struct {
    std::string text;
    int code;
  } cases[] = {
      {std::string(199, '('), kErrUnclosedBracket},
      {std::string(199, ')'), kErrUnmatchedClosingBracket},
      {std::string(100, '(') + std::string(99, ')'), kErrUnclosedBracket},
      {std::string(199, '='), kErrOneLetterOnLeft},
      {std::string(199, ','), 0},
      {std::string(199, '-'), kErrTwoSigns},
      {std::string(199, '9') + "e", 0},
      {std::string(99, '(') + "x" + std::string(99, ')'), 0},
      {"\x01\x02\x7F\x80\xFF\xD7\xF7", kErrTwoSigns},
      {"y = x \x1A 2", kErrUnknownSign},
  };
  for (const auto& c : cases) {
    // All cases share the checks below, so the trace tells which text failed.
    SCOPED_TRACE(c.text);
    Enter(c.text, c.text);
    EXPECT_EQ(Error(), c.code);
    // An accepted text has no marker; a refused one must show the user some character.
    if (c.code != 0) {
      EXPECT_FALSE(Marked().empty());
    }
    EXPECT_LE(session.language.code.position, kCodeAreaSize);
  }
}

}  // namespace
}  // namespace plotvane::testing
