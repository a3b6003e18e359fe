// The edit control: Windows-1252 text, the modified mark, the selection (kept
// and visible while the field has no focus), replacing and undo.
#include <QImage>
#include <QLineEdit>
#include <QPalette>

#include "platform/edit.h"
#include "platform_fixture.h"

namespace plotvane {
namespace {

class EditTest : public PlatformTest {
 protected:
  EditTest() {
    field = new TEdit(&Main(), 301, "", 18, 376, 428, 24, 200);
    other = new TEdit(&Main(), 302, "", 18, 404, 428, 24, 200);
    field->Create();
    other->Create();
    Focus(*field);
  }

  // Both ends start at -1, which no real selection gives, so a call that wrote nothing would fail
  // the comparison.
  std::pair<int, int> Selection() const {
    int start = -1;
    int end = -1;
    field->GetSelection(start, end);
    return {start, end};
  }

  // Whether the field draws something in the active selection color.
  static bool ShowsHighlight(const TEdit& edit) {
    // The color is read from the active group whatever state the window is in, so a field drawn
    // with the inactive color does not count. One pixel of exactly this color is enough.
    const QColor highlight = edit.Widget()->palette().color(QPalette::Active, QPalette::Highlight);
    const QImage image = edit.Widget()->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == highlight) return true;
    return false;
  }

  TEdit* field;
  TEdit* other;
};

TEST_F(EditTest, ModifiedMarkIsSetByEditingAndClearedBySetText) {
  field->SetText("y = x");
  EXPECT_FALSE(field->IsModified());
  // Typing sets the mark, while SetText leaves it clear although it changes the text too.
  QTest::keyClicks(field->Widget(), " + 1");
  EXPECT_TRUE(field->IsModified());
  EXPECT_EQ(field->Text(), "y = x + 1");
  field->SetModified(false);
  EXPECT_FALSE(field->IsModified());
  // Selects the x of "y = x + 1". Replacing it counts as editing, unlike setting the whole text.
  field->SetSelection(4, 5);
  field->ReplaceSelection("2 * x");
  EXPECT_TRUE(field->IsModified());
  field->SetText("a = 1");
  EXPECT_FALSE(field->IsModified());
}

TEST_F(EditTest, SelectionIsClampedAndReplaced) {
  field->SetText("y = 2 * x");
  // Positions 4 to 5 hold the 2. After the replacement the caret stands at 4 + 1 = 5 with nothing
  // selected.
  field->SetSelection(4, 5);
  EXPECT_EQ(Selection(), std::make_pair(4, 5));
  field->ReplaceSelection("3");
  EXPECT_EQ(field->Text(), "y = 3 * x");
  EXPECT_EQ(Selection(), std::make_pair(5, 5));  // the caret after the new text
  // The text is 9 characters long, so 200 is pulled back to 9. An end of -1, used next, means the
  // end of the text.
  field->SetSelection(200, 200);
  EXPECT_EQ(Selection(), std::make_pair(9, 9));
  field->SetSelection(0, -1);
  EXPECT_EQ(Selection(), std::make_pair(0, 9));
  field->SetSelection(6, 2);  // backwards: the caret at 2
  EXPECT_EQ(Selection(), std::make_pair(2, 6));
  EXPECT_EQ(static_cast<QLineEdit*>(field->Widget())->cursorPosition(), 2);
}

TEST_F(EditTest, TextIsWindows1252AndPositionsCountCharacters) {
  field->SetText("2\xB7" "3\xD7x");
  EXPECT_EQ(static_cast<QLineEdit*>(field->Widget())->text(), QString::fromUtf8("2·3×x"));
  Type(field->Widget(), QString::fromUtf8("÷"));
  EXPECT_EQ(field->Text(), "2\xB7" "3\xD7x\xF7");
  // A character outside the code page becomes 0x1A, one position wide.
  field->SetText("");
  // The literal is split so that the a does not join the \x80 escape.
  Type(field->Widget(), QString::fromUtf8("\xF0\x9F\x98\x80" "a"));
  EXPECT_EQ(field->Text(), "\x1A" "a");
  // Qt stores the emoji as two UTF-16 units, so the a is at index 2 in the line edit but at
  // position 1 in the Windows-1252 text. The selection 1 to 2 must be converted on the way in and
  // back again on the way out.
  field->SetSelection(1, 2);
  EXPECT_EQ(static_cast<QLineEdit*>(field->Widget())->selectedText(), "a");
  EXPECT_EQ(Selection(), std::make_pair(1, 2));
}

TEST_F(EditTest, TextLimitIsOneBelowTheTextLength) {
  // A text length of 5 leaves room for 4 characters, so the keys 5 and 6 are dropped.
  auto* digits = new TEdit(&Main(), 143, "", 20, 14, 54, 24, 5);
  digits->Create();
  Focus(*digits);
  QTest::keyClicks(digits->Widget(), "123456");
  EXPECT_EQ(digits->Text(), "1234");
}

TEST_F(EditTest, SelectionStaysAndShowsWhileTheFieldHasNoFocus) {
  field->SetText("y = 2 3");
  // Position 5 is the blank between 2 and 3, so only the selection's background can show there,
  // and it must be drawn even under a space.
  field->SetSelection(5, 6);
  Focus(*other);
  EXPECT_EQ(Selection(), std::make_pair(5, 6));
  EXPECT_TRUE(ShowsHighlight(*field));
  field->SetSelection(6, 6);
  EXPECT_FALSE(ShowsHighlight(*field)) << "the check must see a missing selection";
}

TEST_F(EditTest, SelectionKeepsItsColorsWhileTheWindowIsInactive) {
  // A desktop theme that draws the selection of inactive windows faintly.
  const QPalette saved = QApplication::palette();
  // The inactive highlight becomes a light grey, so a field that followed the theme would no
  // longer show the active color. The palette is set before the field is created, so that the
  // field starts out with it.
  QPalette faint = saved;
  faint.setColor(QPalette::Inactive, QPalette::Highlight, QColor(230, 230, 230));
  QApplication::setPalette(faint);
  auto* marked = new TEdit(&Main(), 303, "y = 2 3", 476, 376, 126, 24, 200);
  marked->Create();
  marked->SetSelection(5, 6);

  // Its owner is the application, so activating it really leaves the main window inactive.
  LogWindow unrelated(app, log, "unrelated");  // not owned by the main window
  unrelated.MoveWindow(100, 100, 200, 100);
  WaitActive(unrelated);
  EXPECT_FALSE(marked->Widget()->isActiveWindow());
  EXPECT_TRUE(ShowsHighlight(*marked));
  // The palette belongs to the whole application and would otherwise carry over into later tests.
  QApplication::setPalette(saved);
}

TEST_F(EditTest, UndoBringsBackClearedText) {
  field->SetText("y = x ^ 2");
  // Clear is an edit that can be undone and sets the mark, in contrast to SetText("").
  field->Clear();
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(field->IsModified());
  EXPECT_TRUE(field->CanUndo());
  // Alt+Backspace is the keyboard's way to undo; Undo() below is the program's.
  Press(Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(field->Text(), "y = x ^ 2");

  field->SetSelection(0, 3);
  field->DeleteSelection();
  EXPECT_EQ(field->Text(), " x ^ 2");
  field->Undo();
  EXPECT_EQ(field->Text(), "y = x ^ 2");
  field->SetSelection(2, 2);
  // QLineEdit's own del() removes the character right of the caret when nothing is selected, here
  // the equals sign. DeleteSelection must leave it.
  field->DeleteSelection();  // nothing selected: nothing deleted
  EXPECT_EQ(field->Text(), "y = x ^ 2");
}

TEST_F(EditTest, ChangeAndKillFocusReachTheParent) {
  Main().OnNotify(301, Notification::Changed, [this] { log.push_back("changed"); });
  Main().OnNotify(301, Notification::KillFocus, [this] { log.push_back("kill focus"); });
  auto* created = new TEdit(&Main(), 305, "5", 18, 10, 100, 24, 20);
  // The handler is registered before Create, so it would catch a notification caused by the
  // initial "5".
  Main().OnNotify(305, Notification::Changed, [this] { log.push_back("changed 305"); });
  created->Create();  // its first text is no change
  field->SetText("1");  // the program's own change is told
  QTest::keyClicks(field->Widget(), "2");
  Focus(*other);
  // One change comes from SetText and one from the typed 2, then moving the focus to other adds
  // the kill focus. Nothing comes from field 305.
  EXPECT_EQ(log, (Log{"changed", "changed", "kill focus"}));
}

}  // namespace
}  // namespace plotvane
