// The accelerator table: character entries match the typed character, case
// included, and the Alt key; virtual keys match the key and exactly its
// modifiers. Qt key events become key strokes for it.
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "platform/accelerator_table.h"
#include "platform/detail/key_event_stroke.h"

namespace plotvane {
namespace {

// A part of the main window's table.
const TAcceleratorTable kTable({
    KeyAccelerator(kKeyEnter, kModNone, 540),
    CharacterAccelerator(0x18, 530),  // Ctrl+X
    KeyAccelerator('D', kModCtrl | kModShift, 535),
    KeyAccelerator('6', kModShift, 561),
    KeyAccelerator(kKeyUp, kModAlt, 561),
    CharacterAccelerator('.', 562, true),
    KeyAccelerator(kKeyKeypadDecimal, kModAlt, 562),
    CharacterAccelerator('x', 563, true),
    KeyAccelerator(kKeyTab, kModNone, 541),
    KeyAccelerator(kKeyTab, kModShift, 542),
    KeyAccelerator(kKeyUp, kModNone, 543),
    CharacterAccelerator('1', 571, true),
    KeyAccelerator(FunctionKey(1), kModNone, 571),
    KeyAccelerator(FunctionKey(1), kModAlt, 571),
    KeyAccelerator(FunctionKey(10), kModNone, 580),
});

// Each stroke is a virtual key, its modifiers and the character typed, with -1 for a key that
// types none. The expected command is 0 when no entry of kTable takes the stroke.
TEST(AcceleratorTableTest, TranslatesStrokes) {
  struct Case {
    const char* what;
    KeyStroke stroke;
    int command;
  };
  // Many rows come in pairs that differ in one part, to show which part an entry looks at.
  // Ctrl+Shift+X carries 0x18, and the character entry for 0x18 takes it in spite of the Shift,
  // giving 530. Ctrl+D carries 0x04, for which there is no character entry, and the key entry for
  // D wants Ctrl and Shift together, so it gives 0.
  const Case cases[] = {
      {"Enter", {kKeyEnter, kModNone, '\r'}, 540},
      {"Ctrl+X by its character", {'X', kModCtrl, 0x18}, 530},
      {"Ctrl+Shift+X types the same character", {'X', kModCtrl | kModShift, 0x18}, 530},
      {"Ctrl+Shift+D", {'D', kModCtrl | kModShift, 0x04}, 535},
      {"Ctrl+D lacks Shift", {'D', kModCtrl, 0x04}, 0},
      {"Shift+6", {'6', kModShift, '^'}, 561},
      {"6 alone types a digit", {'6', kModNone, '6'}, 0},
      {"Alt+Up", {kKeyUp, kModAlt, -1}, 561},
      {"Up", {kKeyUp, kModNone, -1}, 543},
      {"Ctrl+Up has no entry", {kKeyUp, kModCtrl, -1}, 0},
      {"Alt+x", {'X', kModAlt, 'x'}, 563},
      {"Alt+X is another character", {'X', kModAlt | kModShift, 'X'}, 0},
      {"x without Alt", {'X', kModNone, 'x'}, 0},
      {"Alt+.", {kKeyNone, kModAlt, '.'}, 562},
      {"Alt+keypad decimal", {kKeyKeypadDecimal, kModAlt, ','}, 562},
      {"Alt+1", {'1', kModAlt, '1'}, 571},
      {"1 without Alt", {'1', kModNone, '1'}, 0},
      {"Tab", {kKeyTab, kModNone, '\t'}, 541},
      {"Shift+Tab", {kKeyTab, kModShift, -1}, 542},
      {"F1", {FunctionKey(1), kModNone, -1}, 571},
      {"Alt+F1", {FunctionKey(1), kModAlt, -1}, 571},
      {"Ctrl+F1", {FunctionKey(1), kModCtrl, -1}, 0},
      {"F10", {FunctionKey(10), kModNone, -1}, 580},
      {"Alt+F4 keeps its system meaning", {FunctionKey(4), kModAlt, -1}, 0},
  };
  // The row's text is added to a failure because all rows share this one line; the loop goes on
  // after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(kTable.Translate(c.stroke), c.command) << c.what;
}

// Both entries fit this stroke and the character entry stands first in the list, so the result 2
// shows that the kind of entry decides, not its place.
TEST(AcceleratorTableTest, VirtualKeyEntryWinsOverCharacterEntry) {
  const TAcceleratorTable table({CharacterAccelerator('\r', 1), KeyAccelerator(kKeyEnter, 0, 2)});
  EXPECT_EQ(table.Translate({kKeyEnter, kModNone, '\r'}), 2);
}

TEST(KeyStrokeTest, QtKeyEventsBecomeStrokes) {
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    KeyStroke expected;
  };
  // The Ctrl+X rows want 0x18 with or without text in the event: X is the 24th letter, and 24 is
  // 0x18. Shift+6 arrives as the key of the caret and must still become '6'. The keypad modifier
  // picks the keypad's own key codes but does not show up among the stroke's modifiers. Alpha,
  // 0x3B1, has no place in Windows-1252, so its character is -1, while the middle dot keeps its
  // code 0xB7.
  const Case cases[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier, "\r", {kKeyEnter, kModNone, '\r'}},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", {kKeyEnter, kModNone, '\r'}},
      {"Ctrl+X without text", Qt::Key_X, Qt::ControlModifier, "", {'X', kModCtrl, 0x18}},
      {"Ctrl+X with text", Qt::Key_X, Qt::ControlModifier, "\x18", {'X', kModCtrl, 0x18}},
      {"Alt+x", Qt::Key_X, Qt::AltModifier, "x", {'X', kModAlt, 'x'}},
      {"Alt+Shift+X", Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X",
       {'X', kModAlt | kModShift, 'X'}},
      {"Shift+6 on a US keyboard", Qt::Key_AsciiCircum, Qt::ShiftModifier, "^",
       {'6', kModShift, '^'}},
      {"keypad decimal", Qt::Key_Period, Qt::KeypadModifier | Qt::AltModifier, ".",
       {kKeyKeypadDecimal, kModAlt, '.'}},
      {"keypad star", Qt::Key_Asterisk, Qt::KeypadModifier, "*", {kKeyKeypadMultiply, kModNone, '*'}},
      {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", {kKeyTab, kModShift, -1}},
      {"F8", Qt::Key_F8, Qt::NoModifier, "", {FunctionKey(8), kModNone, -1}},
      {"middle dot typed", Qt::Key_periodcentered, Qt::NoModifier, QString(QChar(0xB7)),
       {kKeyNone, kModNone, 0xB7}},
      {"a character outside Windows-1252", Qt::Key_unknown, Qt::NoModifier,
       QString(QChar(0x3B1)), {kKeyNone, kModNone, -1}},
  };
  for (const Case& c : cases) {
    // An event built by hand carries no native key codes, so the stroke has to come from the key,
    // the modifiers and the text alone.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
    const KeyStroke stroke = KeyStrokeFromEvent(event);
    // The parts are compared one by one, so a failure tells which of them is wrong.
    EXPECT_EQ(stroke.virtualKey, c.expected.virtualKey) << c.what;
    EXPECT_EQ(stroke.modifiers, c.expected.modifiers) << c.what;
    EXPECT_EQ(stroke.character, c.expected.character) << c.what;
  }
}

}  // namespace
}  // namespace plotvane
