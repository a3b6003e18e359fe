// The formula buttons and the Define-button window's operations.
#include <gtest/gtest.h>

#include "app/logic/formula_buttons.h"
#include "tests/core/program_fixture.h"

namespace plotvane::testing {
namespace {

// Works the list of formula buttons as the window does: a number, a name and the equations are
// typed, then Make or Delete is called, and the list and the returned ButtonChange are compared.
// Numbers in the field count from 1 and slots from 0, so number 2 is entries[1]. The list starts
// with one button and has no gaps, because Make appends directly behind the last one and Delete
// closes up. The last test presses buttons with no window open.
class ButtonsWindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    Open(kButtonsWindow);
    number.SetText(FirstButtonNumberText(state.buttons));
  }
  // Makes a button from the number, the name and the equation fields.
  ButtonChange Make(const std::string& n, const std::string& name, const std::string& f1, const std::string& f2 = "") {
    // The number comes before the name, because a changed number may write an existing button's
    // name into the name field.
    TypeNumber(n);
    nameField.Type(name);
    ui.Plain(kEquationField1).Type(f1);
    ui.Plain(kEquationField2).Type(f2);
    ui.CloseErrorWindow();
    return MakeButton(session(), ui, state.buttons, number, nameField);
  }
  void TypeNumber(const std::string& n) {
    number.Type(n);
    ButtonNumberChanged(state.buttons, number, nameField);
  }
  std::string Name(int slot) const { return state.buttons.entries[slot].name.Str(); }

  PlainField number;
  PlainField nameField;
};

TEST(ReadButtonNumberTest, ReadsCIntegersFromOneToEight) {
  // The rules are those of C integers: a leading 0 means octal, so "010" is 8, 0x means
  // hexadecimal, blanks in front are skipped and reading stops at the first character that does
  // not fit. A number too large to hold is not valid.
  const struct {
    const char* text;
    int number;  // 0: not valid
  } cases[] = {{"1", 1}, {"8", 8}, {"010", 8}, {"0x3", 3}, {" 2", 2}, {"3abc", 3}, {"0", 0},
               {"9", 0}, {"-1", 0}, {"abc", 0}, {"", 0},   {"99999999999999999999", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadButtonNumber(c.text).value_or(0), c.number);
  }
}

TEST_F(ButtonsWindowTest, ANumberBeyondTheLastButtonAppendsTheNextOne) {
  EXPECT_EQ(number.Text(), "2");
  EXPECT_TRUE(Make("2", "Parabola", "y = x ^ 2").done);
  EXPECT_TRUE(Make("3", "Sine", "y = sin(x)").done);
  const ButtonChange change = Make("7", "Root", "y = sqrt(x)");
  EXPECT_TRUE(change.done);
  // With three buttons present, number 7 lands in slot 3, as button 4, so that no gap arises.
  EXPECT_EQ(change.firstSlot, 3);
  ASSERT_EQ(state.buttons.count, 4);
  EXPECT_EQ(Name(3), "Root");
  EXPECT_EQ(state.buttons.entries[3].formula1.Str(), "y = sqrt(x)");
  // In place: number 2 of four.
  Make("2", "Line 2", "y = 2 * x", "a = 1");
  EXPECT_EQ(state.buttons.count, 4);
  EXPECT_EQ(Name(1), "Line 2");
  EXPECT_EQ(state.buttons.entries[1].formula2.Str(), "a = 1");
}

TEST_F(ButtonsWindowTest, AWrongNumberIsError39AndChangesNothing) {
  for (const char* wrong : {"0", "9", "-1", "abc"}) {
    SCOPED_TRACE(wrong);
    EXPECT_FALSE(Make(wrong, "x", "y = x").done);
    EXPECT_EQ(Error(), 39);
    EXPECT_EQ(ui.shownOwner, kButtonsWindow);
    EXPECT_EQ(session().language.error.field, kNoField);
    EXPECT_EQ(state.buttons.count, 1);
  }
  TypeNumber("9");
  ui.CloseErrorWindow();
  // Delete checks the range as Make does; a number in range that has no button is a different case
  // and raises no error.
  EXPECT_FALSE(DeleteButton(session(), ui, state.buttons, number).done);
  EXPECT_EQ(Error(), 39);
}

TEST_F(ButtonsWindowTest, NamesAndFormulasAreCutToWhatASlotStores) {
  Make("2", "A very long button name", std::string(199, '1'));
  // A name keeps 18 characters and a formula 198.
  EXPECT_EQ(Name(1), "A very long button");
  EXPECT_EQ(state.buttons.entries[1].formula1.Str().size(), 198u);
}

TEST_F(ButtonsWindowTest, MakeWaitsWhileTheEquationsHoldAnError) {
  // The equations are analysed before anything is stored, so a wrong formula never gets into a
  // button.
  EXPECT_FALSE(Make("2", "Wrong", "y = (x").done);
  EXPECT_EQ(state.buttons.count, 1);
  EXPECT_TRUE(session().language.error.Pending());
}

TEST_F(ButtonsWindowTest, DeleteMovesTheLaterButtonsDown) {
  Make("2", "Two", "y = 2");
  Make("3", "Three", "y = 3");
  Make("4", "Four", "y = 4");
  TypeNumber("2");
  const ButtonChange change = DeleteButton(session(), ui, state.buttons, number);
  EXPECT_TRUE(change.done);
  EXPECT_EQ(change.firstSlot, 1);
  // The change reaches to the last slot, not just to the last button, so the slot that became
  // empty is covered as well.
  EXPECT_EQ(change.lastSlot, 7);
  ASSERT_EQ(state.buttons.count, 3);
  EXPECT_EQ(Name(1), "Three");
  EXPECT_EQ(Name(2), "Four");
  EXPECT_FALSE(state.buttons.entries[3].defined);
  TypeNumber("5");
  EXPECT_FALSE(DeleteButton(session(), ui, state.buttons, number).done);  // no such button: ignored
  EXPECT_EQ(Error(), 0);
}

TEST_F(ButtonsWindowTest, ANumberOfAnExistingButtonShowsItsNameUntilTheNameIsTyped) {
  Make("2", "Two", "y = 2");
  // A new field also forgets that a name was typed. Clearing the text alone would not show that,
  // and a typed name is kept when the number changes.
  nameField = PlainField{};  // the window opens again with an empty name
  TypeNumber("1");
  EXPECT_EQ(nameField.Text(), "Line");
  nameField.Type("Mine");
  TypeNumber("2");
  EXPECT_EQ(nameField.Text(), "Mine");
}

TEST_F(ButtonsWindowTest, WithTheWindowOpenAButtonOnlyWritesItsNumber) {
  // Slot 1 holds no button yet, but its number is written all the same, so an empty button can be
  // picked for defining.
  EXPECT_EQ(PressFormulaButton(session(), ui, state.buttons, 1, &number), ButtonPress::Numbered);
  EXPECT_EQ(number.Text(), "2");
  EXPECT_EQ(Curves().count, 0);
  EXPECT_EQ(ui.Field(kEquationField1).Text(), "");
}

TEST(FormulaButtonTest, APressEntersBothFormulasAndAMissingButtonDoesNothing) {
  ProgramState state;
  StartProgram(state);
  PlainUserInterface ui;
  ui.Plain(kXField).Type("3");  // a typed x does not turn the press into solving
  EXPECT_EQ(PressFormulaButton(state.session, ui, state.buttons, 0, nullptr), ButtonPress::Evaluated);
  EXPECT_EQ(ui.Field(kEquationField1).Text(), "y   =   a * x  +  b");
  EXPECT_EQ(state.session.equations.curves.count, 1);
  // The first formula only uses a, so its value 2 shows that the second formula was entered too.
  EXPECT_EQ(state.session.language.letters.values[LetterIndex('a')], 2);
  EXPECT_EQ(PressFormulaButton(state.session, ui, state.buttons, 4, nullptr), ButtonPress::Ignored);
}

}  // namespace
}  // namespace plotvane::testing
