// The compiler on its own: the code it writes, folding, and the errors it
// raises before the analysis moves any marker.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "equations/definitions.h"
#include "language/compiler.h"
#include "language/language_state.h"

namespace plotvane {
namespace {

// Checks the compiler by its output: a fixture copies a text into a buffer, compiles it as one
// range, and the tests compare the result word, the bytes written or the error code with its span.
// Bytes and Constant build the expected code by hand, so a mismatch in a single byte fails. The
// letter table belongs to the fixture and outlives a compile, while the code position and error
// span are cleared before each one that goes through Compile. The last test covers how characters
// map to letter numbers and back.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// A constant is the opcode byte followed by the raw bytes of the double, in the machine's own
// order. The comparison is therefore on bits: a result one rounding step away, or a negative zero
// for a zero, would not match.
std::string Constant(double v) {
  std::string s(1, static_cast<char>(kOpConstant));
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
  return s;
}

class CompilerTest : public ::testing::Test {
 protected:
  // definitions_ is built from state_ and yAssignCount_, so it has to stay declared after both.
  CompilerTest() : definitions_(state_.results, yAssignCount_) {}

  // Compiles `text` as one range; returns the result word.
  CompileResult Compile(const std::string& text) {
    // The copy has no bounds check: a text must fit into the 256 bytes of buffer_. Clearing all of
    // it first leaves zeros after the text, not the rest of a longer earlier one.
    std::memset(buffer_, 0, sizeof buffer_);
    std::memcpy(buffer_, text.data(), text.size());
    // Starting from 0 makes Code() return this compile alone. The letters are left as they are, so
    // a Define made before the call still holds.
    state_.code.position = 0;
    state_.error.span.Clear();
    Compiler compiler(CompileContext{buffer_, state_.code, state_.letters, state_.error.span, state_.mode,
                                     &definitions_});
    return compiler.CompileRange(0, static_cast<int>(text.size()));
  }
  // Takes the length from the position, because the doubles in the code contain zero bytes that
  // would end a C string early.
  std::string Code() const {
    return std::string(reinterpret_cast<const char*>(state_.code.bytes.data()), state_.code.position);
  }
  // The error raised for `text`, with its span.
  int ErrorOf(const std::string& text) {
    // Gives 0 when nothing is raised. The span stays in state_.error.span for the caller to read,
    // and an exception of another type passes through and fails the test.
    try {
      Compile(text);
    } catch (const InputError& e) {
      return e.code;
    }
    return 0;
  }
  void Define(char letter, double v) {
    state_.letters.values[LetterIndex(letter)] = v;
    state_.letters.flags[LetterIndex(letter)] = kFlagRemembered;
  }

  LanguageState state_;
  int yAssignCount_ = 0;
  DefinitionRule definitions_;
  char buffer_[256];
};

// The rows also fix precedence and grouping: "2^3^2" is (2^3)^2 = 64, not 2^9 = 512, and "-x^2"
// negates the square. Folding comes before the choice of opcode, so the 4/2 in "x^(4/2)" becomes 2
// and gives the same square code as "x^2".
TEST_F(CompilerTest, WritesPrefixCode) {
  struct Case {
    const char* text;
    std::string code;
    CompileResult result;
  } cases[] = {
      // The result of an operation is its operands' results or-ed together.
      {"x^2", Bytes({kOpSquare, kOpLetter, kLetterX}), kUsesX | kConstant},
      {"x^(4/2)", Bytes({kOpSquare, kOpLetter, kLetterX}), kUsesX | kConstant},
      {"x ^ 2.0", Bytes({kOpSquare, kOpLetter, kLetterX}), kUsesX | kConstant},
      {"x^3", Bytes({kOpPower, kOpLetter, kLetterX}) + Constant(3.0), kUsesX | kConstant},
      {"2 * x + 1", Bytes({kOpAdd, kOpMultiply}) + Constant(2.0) + Bytes({kOpLetter, kLetterX}) + Constant(1.0),
       kUsesX | kConstant},
      {"-x^2", Bytes({kOpNegate, kOpSquare, kOpLetter, kLetterX}), kUsesX | kConstant},
      {"x / x", Bytes({kOpDivide, kOpLetter, kLetterX, kOpLetter, kLetterX}), kUsesX},
      {"sinh(x)", Bytes({kOpSinh, kOpLetter, kLetterX}), kUsesX},
      {"SquareRoot (x)", Bytes({kOpSquareRoot, kOpLetter, kLetterX}), kUsesX},
      {"pi", Bytes({kOpPi}), kConstant},
      // A constant that a double cannot hold exactly keeps its code.
      {"2 * pi", Bytes({kOpMultiply}) + Constant(2.0) + Bytes({kOpPi}), kConstant},
      {"1 / 4", Constant(0.25), kConstant},
      {"+3", Constant(3.0), kConstant},
      {"-3", Constant(-3.0), kConstant},
      {"- - 3", Constant(3.0), kConstant},
      {"0,5 * 2", Constant(1.0), kConstant},
      {".5", Constant(0.5), kConstant},
      {"5.", Constant(5.0), kConstant},
      {"1.5E-6", Constant(1.5e-6), kConstant},
      {"2e3", Constant(2000.0), kConstant},
      {"1e-400", Constant(0.0), kConstant},
      {"2^3^2", Constant(64.0), kConstant},
      {"  ", "", kEmpty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Compile(c.text), c.result);
    EXPECT_EQ(Code(), c.code);
  }
}

// With a = 2, "3 * a" leaves the single constant 6 and no letter code. "A" finds the same value,
// as both cases share one slot.
TEST_F(CompilerTest, FoldsConstantLettersIntoTheirValue) {
  Define('a', 2.0);
  EXPECT_EQ(Compile("3 * a"), kConstant);
  EXPECT_EQ(Code(), Constant(6.0));
  EXPECT_EQ(Compile("A"), kConstant);
  EXPECT_EQ(Code(), Constant(2.0));
}

// Start and end are offsets into the text, the end exclusive. An operand missing at the end is
// marked one place past the text: "2 +" has length 3 and the span 3 to 4. Whether a is defined
// decides which error "2 a" and "a 2" give.
TEST_F(CompilerTest, RaisesErrorsInTheOrderItMeetsThem) {
  struct Case {
    const char* text;
    bool aDefined;
    int code;
    int start;
    int end;
  } cases[] = {
      {"2 x", false, kErrSignMissingBeforeX, 2, 3},
      {"2x", false, kErrSignMissingBeforeX, 1, 2},
      {"2 a", true, kErrSignExpected, 2, 3},
      {"a 2", true, kErrSignExpected, 1, 2},
      {"2 a", false, kErrNotDefined, 2, 3},
      {"a 2", false, kErrNotDefined, 0, 1},
      {"AX", false, kErrSignMissingBeforeX, 1, 2},
      {"ABX", false, kErrUnknownName, 0, 3},
      {"PIX", false, kErrUnknownName, 0, 3},
      {"sin2", false, kErrParenthesisRequired, 3, 4},
      {"sin x", false, kErrParenthesisRequired, 4, 5},
      {"sin", false, kErrParenthesisRequired, 3, 4},
      {"//2", false, kErrOperandExpected, 0, 1},
      {"(2)(3)", false, kErrSignExpected, 3, 4},
      {"()", false, kErrOperandExpected, 0, 2},
      {"2 * ()", false, kErrOperandExpected, 4, 6},
      {"(1 = 2)", false, kErrEqualSignInParenthesis, 3, 4},
      {"(a = 2", false, kErrUnclosedBracket, 0, 1},
      {"2)", false, kErrUnmatchedClosingBracket, 1, 2},
      {"1.2.3", false, kErrWrongNumber, 3, 4},
      {"1.5E ", false, kErrWrongNumber, 4, 5},
      {".", false, kErrWrongNumber, 0, 1},
      {"2 +", false, kErrOperandExpected, 3, 4},
      {"x + y", false, kErrXAndYOnRight, 2, 3},
      {"2 # 3", false, kErrUnknownSign, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this, the a defined for one row would still be there in the next.
    state_.letters.Reset();
    if (c.aDefined) Define('a', 1.0);
    EXPECT_EQ(ErrorOf(c.text), c.code);
    EXPECT_EQ(state_.error.span.start, c.start);
    EXPECT_EQ(state_.error.span.end, c.end);
  }
}

// The comma is replaced in the caller's buffer itself, and the change stays even though the
// compile then fails at the undefined a.
TEST_F(CompilerTest, ADecimalCommaBecomesAPointInTheText) {
  EXPECT_EQ(ErrorOf("5, a"), kErrNotDefined);
  EXPECT_EQ(std::string(buffer_, 4), "5. a");
}

TEST_F(CompilerTest, DeepBracketsAndAFullCodeAreaEndInErrors) {
  EXPECT_EQ(ErrorOf(std::string(199, '(')), kErrUnclosedBracket);
  EXPECT_EQ(ErrorOf(std::string(99, '(') + "x" + std::string(99, ')')), 0);
  EXPECT_EQ(Code(), Bytes({kOpLetter, kLetterX}));

  // Compile() would set the position back to 0, so this part fills the code area by hand and
  // builds its own compiler.
  state_.code.position = kCodeAreaLimit + 1;
  std::memcpy(buffer_, "x + 1", 6);
  Compiler compiler(CompileContext{buffer_, state_.code, state_.letters, state_.error.span, state_.mode,
                                   &definitions_});
  EXPECT_THROW(compiler.CompileRange(0, 5), InputError);
  EXPECT_EQ(compiler.CompileRange(0, 0), kEmpty);  // an empty range is never refused
}

// The numbers run on without a gap over 0xD7 and 0xF7, which are not letters: 0xD6 is 48 and 0xD8
// is 49.
TEST(LetterTest, IndexAndDisplayCharacter) {
  struct Case {
    unsigned char c;
    int index;
  } cases[] = {{'A', 0}, {'a', 0},  {'E', 4},  {'x', 23}, {'Y', 24}, {'z', 25}, {0xC0, 26}, {0xE0, 26},
               {0xD6, 48}, {0xF6, 48}, {0xD8, 49}, {0xFE, 55}, {0xDF, 56}, {0xFF, 57},
               {0xD7, kNotALetter}, {0xF7, kNotALetter}, {'1', kNotALetter}, {'@', kNotALetter},
               {'[', kNotALetter}, {0xB7, kNotALetter}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.c));
    EXPECT_EQ(LetterIndex(c.c), c.index);
  }
  // Each number has to survive the round trip through its display character. Where two cases share
  // a number, the display character is one of them: 26 shows as 0xE0, not 0xC0.
  for (int i = 0; i < kLetterCount; ++i) EXPECT_EQ(LetterIndex(LetterDisplayChar(i)), i);
  EXPECT_EQ(LetterDisplayChar(26), 0xE0);
  EXPECT_EQ(LetterDisplayChar(56), 0xDF);
}

}  // namespace
}  // namespace plotvane
