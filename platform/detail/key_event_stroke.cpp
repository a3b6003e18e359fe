/*
 * Reads a Qt key event in three ways: the modifier bits, a virtual key and a Windows-1252
 * character. The modifiers come first because the character depends on them, while the virtual key
 * is found straight from the event. A reading that finds nothing gives kKeyNone or -1, so a stroke
 * can have a key without a character or the reverse.
 */
#include "platform/detail/key_event_stroke.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "platform/text_codec.h"

namespace plotvane {
namespace {

unsigned ModifiersOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  unsigned modifiers = kModNone;
  if (held & Qt::ShiftModifier) modifiers |= kModShift;
  if (held & Qt::ControlModifier) modifiers |= kModCtrl;
  if (held & Qt::AltModifier) modifiers |= kModAlt;
  return modifiers;
}

// The digit key under a shifted digit symbol. Qt reports the symbol that the
// layout types; on X11 and Wayland the scan code names the key itself, else
// the symbols of the US layout stand in.
int DigitUnderShiftedSymbol(const QKeyEvent& event) {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) {
    const quint32 scanCode = event.nativeScanCode();  // evdev code + 8
    if (scanCode != 0) {
      // The digit row has scan codes 10 to 19 in the order 1 to 9, then 0: code 12 gives '1' + 2,
      // which is '3'. Any other nonzero code gives kKeyNone here, so the US symbols below are not
      // tried for it.
      if (scanCode >= 10 && scanCode <= 18) return '1' + static_cast<int>(scanCode - 10);
      return scanCode == 19 ? '0' : int{kKeyNone};
    }
  }
  switch (event.key()) {
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    default: return kKeyNone;
  }
}

// The number block's decimal key types a period or a comma depending on the layout, so both give
// the same key.
int KeypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return kKeyKeypad0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Period:
    case Qt::Key_Comma: return kKeyKeypadDecimal;
    case Qt::Key_Asterisk: return kKeyKeypadMultiply;
    case Qt::Key_Plus: return kKeyKeypadAdd;
    case Qt::Key_Minus: return kKeyKeypadSubtract;
    case Qt::Key_Slash: return kKeyKeypadDivide;
    case Qt::Key_Enter: return kKeyEnter;
    default: return kKeyNone;
  }
}

int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers() & Qt::KeypadModifier) {
    const int keypad = KeypadKey(key);
    // A keypad key that KeypadKey does not list, such as Home with Num Lock off, goes on to the
    // tables below and counts as the ordinary key.
    if (keypad != kKeyNone) return keypad;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kKeyF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_End: return kKeyEnd;
    case Qt::Key_Home: return kKeyHome;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Insert: return kKeyInsert;
    case Qt::Key_Delete: return kKeyDelete;
    default: break;
  }
  // With Shift held, Qt reports 3 on a US keyboard as Key_NumberSign, which none of the ranges
  // above match. Without Shift such a symbol has no virtual key and is known by its character
  // alone.
  if (event.modifiers() & Qt::ShiftModifier) return DigitUnderShiftedSymbol(event);
  return kKeyNone;
}

// Gives the byte that the key types, or -1 for none. Ctrl+Alt is left out of the control
// characters, since AltGr can arrive as that pair and its text then counts.
int CharacterOf(const QKeyEvent& event, unsigned modifiers) {
  const int key = event.key();
  // Ctrl with a letter types a control character (Ctrl+X is 0x18), whatever
  // text the platform puts into the event.
  if ((modifiers & kModCtrl) && !(modifiers & kModAlt) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return 1 + (key - Qt::Key_A);
  const QString text = event.text();
  if (text.isEmpty()) return -1;
  // Only the first character of the text is used. A high surrogate is converted together with its
  // second half, because half a pair is no character.
  const std::string bytes = Windows1252FromQString(text.left(text.at(0).isHighSurrogate() ? 2 : 1));
  if (bytes.size() != 1) return -1;
  const auto byte = static_cast<unsigned char>(bytes[0]);
  if (byte == 0x1A && text.at(0) != QChar(0x1A)) return -1;  // no Windows-1252 character
  return byte;
}

}  // namespace

KeyStroke KeyStrokeFromEvent(const QKeyEvent& event) {
  KeyStroke stroke;
  stroke.modifiers = ModifiersOf(event);
  stroke.virtualKey = VirtualKeyOf(event);
  stroke.character = CharacterOf(event, stroke.modifiers);
  return stroke;
}

}  // namespace plotvane
