// The Sliders window's core: the letters the fields give a plain number,
// a move that rewrites the number and recomputes, the range fields and Play.
#include <gtest/gtest.h>

#include "app/logic/slider_operations.h"
#include "resources/lesson_texts.h"
#include "equations/number_definitions.h"
#include "program_fixture.h"

namespace plotvane::testing {
namespace {

// Follows a slider from text to curve. The first tests check the parts: finding plain numbers in
// equation text, writing numbers back, and turning positions into values. SlidersTest then enters
// equations, lists their sliders and moves them by value, by position, through the row's fields or
// by Play. A move rewrites the number in the equation field and recomputes as Enter does, so the
// tests compare the field's text, the letters, the curves and the error shown.
TEST(NumberDefinitionsTest, OnlyPlainNumbersAreFound) {
  struct Case {
    const char* text;
    const char* found;  // letter=number text, in order
  } cases[] = {
      {"y = a * x ^ 2 + b, a = 1, b = -2", "a=1 b=-2"},
      {"k = 0,5", "k=0,5"},
      {"a = 1,5, b = 2", "a=1,5 b=2"},
      {"c = - 3.25e-2 ,d=.5", "c=- 3.25e-2 d=.5"},
      {"a = 2 * 3, b = pi, c = x", ""},  // expressions are no plain numbers
      {"y = 3, x = 2", ""},              // x and y have no slider
      {"a = 1, a = 2", "a=1"},           // the first one
      {"ab = 2, y = x + a = 2", ""},
  };
  // The text found is cut out by start and end, so the positions are tested too: end lies just
  // behind the last digit, without the blank that follows. In a = 1,5, b = 2 the first comma
  // belongs to the number and the second ends the definition.
  for (const Case& c : cases) {
    NumberDefinitions found;
    FindNumberDefinitions(c.text, found);
    std::string got;
    for (int i = 0; i < found.count; ++i) {
      const NumberDefinition& d = found.entries[i];
      got += std::string(got.empty() ? "" : " ") + static_cast<char>(LetterDisplayChar(d.letter)) + "=" +
             std::string(c.text).substr(d.start, d.end - d.start);
    }
    EXPECT_EQ(got, c.found) << c.text;
  }
  NumberDefinitions found;
  FindNumberDefinitions("c = - 3.25e-2", found);
  // The blank between the sign and the digits does not hide the minus.
  EXPECT_DOUBLE_EQ(found.entries[0].value, -0.0325);
}

// The flag chooses the decimal comma. Negative zero loses its sign, so a slider at zero does not
// write -0.
TEST(NumberDefinitionsTest, PlainNumberTextsReadBack) {
  EXPECT_EQ(PlainNumberText(0.3, true), "0,3");
  EXPECT_EQ(PlainNumberText(-2, false), "-2");
  EXPECT_EQ(PlainNumberText(1e21, false), "1e+21");
  EXPECT_EQ(PlainNumberText(-0.0, false), "0");
}

TEST(SliderRangeTest, DefaultsAndPositions) {
  const SliderRange inside = DefaultSliderRange(3);
  EXPECT_EQ(inside.from, -10);
  EXPECT_EQ(inside.to, 10);
  EXPECT_EQ(inside.step, 0.1);
  EXPECT_EQ(LastSliderPosition(inside), 200);
  EXPECT_EQ(SliderValueAt(inside, 103), 0.3);  // not 0.30000000000000071
  const SliderRange big = DefaultSliderRange(50);
  EXPECT_EQ(big.from, 0);
  EXPECT_EQ(big.to, 100);
  EXPECT_EQ(big.step, 1);
  const SliderRange negative = DefaultSliderRange(-0.5e6);
  EXPECT_EQ(negative.from, -1e6);
  EXPECT_EQ(negative.to, 0);
  EXPECT_EQ(negative.step, 1e4);
  // Beyond the single precision of the axes the range is made in doubles.
  const struct {
    double value, from, to, step;
  } huge[] = {{1e39, 0, 2e39, 2e37}, {-1e39, -2e39, 0, 2e37}, {1e308, 0, 1e308, 1e306}};
  for (const auto& c : huge) {
    const SliderRange r = DefaultSliderRange(c.value);
    EXPECT_EQ(r.from, c.from) << c.value;
    EXPECT_EQ(r.to, c.to) << c.value;
    EXPECT_DOUBLE_EQ(r.step, c.step) << c.value;
    EXPECT_EQ(LastSliderPosition(r), 100) << c.value;
  }
}

class SlidersTest : public ProgramTest {
 protected:
  int Letter(char c) const { return LetterIndex(static_cast<unsigned char>(c)); }
  SliderList List() { return ListSliders(state, ui); }
  std::string Field1() { return ui.Field(kEquationField1).Text(); }
  // In the order value, from, to, step, which the texts in EnterRow follow as well.
  SliderFields Row() { return {&fields[0], &fields[1], &fields[2], &fields[3]}; }
  // Types into the row's fields (empty texts leave a field as written) and presses Enter.
  bool EnterRow(char letter, const std::string& value, const std::string& from = "", const std::string& to = "",
                const std::string& step = "") {
    const SliderList list = List();
    const Slider* s = list.Find(Letter(letter));
    EXPECT_NE(s, nullptr);
    // Fills the row with the present value and range, so that an empty text below means unchanged.
    WriteSliderFields(state, *s, Row());
    const std::string texts[4] = {value, from, to, step};
    for (int c = 0; c < 4; ++c) {
      if (!texts[c].empty()) fields[c].Type(texts[c]);
    }
    return EnterSliderFields(state, ui, Letter(letter), Row());
  }
  std::array<PlainField, kSliderControls> fields;
};

TEST_F(SlidersTest, EveryLetterOfAPlainNumberInTheOrderOfTheFields) {
  Enter("y = a * x ^ 2 + b, b = -2", "k = 0,5, a = 1");
  const SliderList list = List();
  // Sliders follow the order in the text, field 1 before field 2, not the alphabet: b, k, a. The
  // formula for y gives none.
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.entries[0].letter, Letter('b'));
  EXPECT_EQ(list.entries[1].letter, Letter('k'));
  EXPECT_EQ(list.entries[1].field, kEquationField2);
  EXPECT_EQ(list.entries[1].value, 0.5);
  EXPECT_EQ(list.entries[2].position, 110);  // a = 1 on -10 .. 10 in steps of 0,1
}

TEST_F(SlidersTest, AMoveRewritesTheNumberAndRecomputesAsEnterDoes) {
  Enter("y = a * x ^ 2 + b, a = 1, b = -2");
  ASSERT_TRUE(MoveSlider(state, ui, Letter('a'), 2.5));
  EXPECT_EQ(Field1(), "y = a * x ^ 2 + b, a = 2,5, b = -2");
  EXPECT_EQ(Curves().count, 1);
  EXPECT_EQ(session().language.letters.values[Letter('a')], 2.5);
  EXPECT_FALSE(ui.Field(kEquationField1).IsModified());  // Enter cleared it
  // The number format's decimal sign; a dragged position gives a short decimal.
  session().settings.numberFormat.pointSeparator = 1;
  // Position 103 is -10 + 103 * 0.1 = 0.3. The new decimal sign shows in the rewritten number
  // alone; a keeps its comma.
  ASSERT_TRUE(MoveSliderTo(state, ui, Letter('b'), 103));
  EXPECT_EQ(Field1(), "y = a * x ^ 2 + b, a = 2,5, b = 0.3");
  // A frozen curve stays as it was.
  session().equations.curves.frozen[0] = 1;
  // With the first curve frozen, the move adds a curve instead of replacing it.
  ASSERT_TRUE(MoveSlider(state, ui, Letter('a'), -1));
  EXPECT_EQ(Curves().count, 2);
}

// A move takes back only its own letter's last write: the other letter of
// the field keeps the value it was moved to, by a drag or by Play.
TEST_F(SlidersTest, MovingOneLetterKeepsTheOtherLettersMove) {
  Enter("y = a * x + b, a = 1, b = 2");
  ASSERT_TRUE(MoveSlider(state, ui, Letter('a'), 3));
  ASSERT_TRUE(MoveSlider(state, ui, Letter('b'), 2.1));
  EXPECT_EQ(Field1(), "y = a * x + b, a = 3, b = 2,1");
  ASSERT_TRUE(MoveSlider(state, ui, Letter('b'), 2.2));
  EXPECT_EQ(Field1(), "y = a * x + b, a = 3, b = 2,2");
  ASSERT_TRUE(StartPlay(state, ui, Letter('a')));
  ASSERT_TRUE(PlayFrame(state, ui));
  EXPECT_EQ(Field1(), "y = a * x + b, a = 3,1, b = 2,2");
  StopPlay(state);
  EXPECT_EQ(session().language.letters.values[Letter('b')], 2.2);
  // A letter's run of moves still goes back in one undo, and the letter
  // follows the field at once; another change of the field does not.
  ASSERT_TRUE(MoveSlider(state, ui, Letter('a'), 5));
  ASSERT_TRUE(ui.Field(kEquationField1).UndoLastChange());
  EXPECT_EQ(Field1(), "y = a * x + b, a = 3, b = 2,2");
  EXPECT_TRUE(FollowSliderUndo(state, ui, kEquationField1));
  EXPECT_EQ(session().language.letters.values[Letter('a')], 3);
  EXPECT_FALSE(FollowSliderUndo(state, ui, kEquationField1));
  ui.Plain(kEquationField1).Type("y = a * x + b, a = 7, b = 2,2");
  EXPECT_FALSE(FollowSliderUndo(state, ui, kEquationField1));
  EXPECT_EQ(session().language.letters.values[Letter('a')], 3);
}

TEST_F(SlidersTest, APickedPointStaysOnItsCurveAtItsX) {
  Enter("y = a * x, a = 2");
  EquationState& eq = session().equations;
  // Sets by hand what picking the point (3, 6) on y = 2 * x would leave. After the move x is kept
  // and y follows the curve: 3 * 3 = 9.
  eq.mark = {kMarkCurvePoint, 3, 6};
  eq.pickedKind = kPickedYCurve;
  eq.currentCurve = 0;
  ASSERT_TRUE(MoveSlider(state, ui, Letter('a'), 3));
  EXPECT_EQ(eq.mark.kind, kMarkCurvePoint);
  EXPECT_EQ(eq.mark.x, 3);
  EXPECT_EQ(eq.mark.y, 9);
  EXPECT_EQ(ui.Field(kYField).Text(), "y = 9");
}

TEST_F(SlidersTest, ALetterThatIsRetypedLeavesTheWindow) {
  Enter("y = a * x, a = 2");
  ASSERT_EQ(List().count, 1);
  // Gives the letter its own range, so that its loss can be seen at the end.
  ASSERT_TRUE(EnterRow('a', "", "0", "4", "0,5"));
  Enter("y = a * x, a = 2 * 3");
  EXPECT_EQ(List().count, 0);
  // Without a plain number there is no place to write the new value, so the move is refused.
  EXPECT_FALSE(MoveSlider(state, ui, Letter('a'), 1));
  // Back as a number, it starts with the default range again.
  Enter("y = a * x, a = 2");
  EXPECT_EQ(List().entries[0].range.to, 10);
}

TEST_F(SlidersTest, AnErrorDuringAMoveIsShownAsForEnter) {
  Enter("y = sqrt(a) * x, a = 4");
  ASSERT_TRUE(MoveSlider(state, ui, Letter('a'), 9));
  // A text that no longer fits the field is error 29 on the number.
  ui.Plain(kEquationField1).Type("y = a * x, a = 1" + std::string(180, ' '));
  ProcessEnter(session(), ui);
  EXPECT_FALSE(MoveSlider(state, ui, Letter('a'), 1.0 / 3));
  EXPECT_EQ(Error(), kErrNumberTooLong);
  EXPECT_EQ(session().language.error.field, kEquationField1);
}

TEST_F(SlidersTest, TheRangeFieldsRefuseWhatCannotBeARange) {
  Enter("y = a * x, a = 2");
  struct Case {
    const char* from;
    const char* to;
    const char* step;
    int error;
    int control;
  } cases[] = {
      {"5", "-5", "", 30, kSliderTo},
      {"", "", "0", 31, kSliderStep},
      {"", "", "-1", 31, kSliderStep},
      {"0", "10000", "0,1", 36, kSliderStep},
      {"", "", "x", 38, kSliderStep},
  };
  for (const Case& c : cases) {
    ui.CloseErrorWindow();
    EXPECT_FALSE(EnterRow('a', "", c.from, c.to, c.step)) << c.from << " " << c.to << " " << c.step;
    EXPECT_EQ(Error(), c.error);
    EXPECT_EQ(ui.shownOwner, kSlidersWindow);
    EXPECT_EQ(state.lessons.marker.control, c.control);
    EXPECT_EQ(List().entries[0].range.to, 10);  // nothing changed
  }
  // From alone typed above To marks From.
  ui.CloseErrorWindow();
  EXPECT_FALSE(EnterRow('a', "", "20"));
  EXPECT_EQ(state.lessons.marker.control, kSliderFrom);
  // A value beyond To (or below From) is refused; with a To that holds it, taken.
  for (const char* value : {"12,5", "-10,5"}) {
    ui.CloseErrorWindow();
    EXPECT_FALSE(EnterRow('a', value)) << value;
    EXPECT_EQ(Error(), kErrValueOutsideRange);
    EXPECT_EQ(state.lessons.marker.control, kSliderValue);
    EXPECT_EQ(Field1(), "y = a * x, a = 2");
  }
  ui.CloseErrorWindow();
  EXPECT_TRUE(EnterRow('a', "12,5", "", "20"));
  EXPECT_EQ(Field1(), "y = a * x, a = 12,5");
  ui.CloseErrorWindow();
  EXPECT_TRUE(EnterRow('a', "2 * pi", "0", "9999", "1"));  // 10000 places
  EXPECT_EQ(Field1(), "y = a * x, a = 6,283185307179586");
  EXPECT_EQ(fields[kSliderValue].Text(), "6,2832");
}

TEST_F(SlidersTest, PlayGoesToToAndBackAndStopsAtAnError) {
  Enter("y = a * x, a = 1");
  ASSERT_TRUE(EnterRow('a', "", "0", "2", "1"));
  ASSERT_TRUE(StartPlay(state, ui, Letter('a')));
  std::string seen;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(PlayFrame(state, ui));
    // With whole steps the last character of the field is the value of a. From 1 it rises to 2,
    // turns, falls to 0 and turns again: 2, 1, 0, 1, 2.
    seen += Field1().substr(Field1().size() - 1);
  }
  EXPECT_EQ(seen, "21012");
  StopPlay(state);
  EXPECT_FALSE(PlayFrame(state, ui));
  // An error in a frame stops Play: here the field loses its room.
  ui.Plain(kEquationField1).Type("y = a * x, a = 1" + std::string(182, ' '));
  ProcessEnter(session(), ui);
  ASSERT_TRUE(EnterRow('a', "", "0", "2", "0,5"));
  ASSERT_TRUE(StartPlay(state, ui, Letter('a')));
  EXPECT_FALSE(PlayFrame(state, ui));
  // The failed frame ends Play by itself, without a call to StopPlay.
  EXPECT_FALSE(IsPlaying(state));
}

}  // namespace
}  // namespace plotvane::testing
