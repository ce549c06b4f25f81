// SPDX-License-Identifier: MIT
// Qt key events as the classic codes the key handlers match on: virtual key codes, shift bits
// and the character a key types.
#include <QKeyEvent>
#include <QTest>

#include "toolkit/key_codes.h"

using tallybird::toolkit::charCodeOf;
using tallybird::toolkit::shiftStateOf;
using tallybird::toolkit::virtualKeyOf;

namespace {

// The constants have the flags type Qt::KeyboardModifiers, not the enum type of a single modifier,
// because the "modifiers" columns are declared with it and Qt Test checks each value's type
// against its column when a row is filled. Combinations such as kKeypad | kCtrl keep that type.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// The text defaults to empty, so a test that leaves it out shows that its result comes from the
// key and modifiers alone.
QKeyEvent press(int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  // This constructor sets no native scan code or native virtual key, so the functions under test
  // have only the Qt key, the modifiers and the text to work from.
  return QKeyEvent(QEvent::KeyPress, key, modifiers, text);
}

}  // namespace

// Checks three functions that turn a Qt key event into a virtual key code, a shift bit mask and a
// character code. Each test is a pair of slots: the one ending in _data fills a table, then Qt
// Test runs its partner once per row, which fetches the columns by name, builds a key press and
// compares one result. The events go straight to the functions, never through a widget, and the
// rows share no state.
class KeyCodesTest : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test finds a table by its slot name, the test's name plus _data, so the two must be renamed
  // together.
  void virtualKeyShouldBeTheClassicCode_data();
  void virtualKeyShouldBeTheClassicCode();
  void anyOtherKeyThatTypesShouldHaveTheOem8Code_data();
  void anyOtherKeyThatTypesShouldHaveTheOem8Code();
  void shiftStateShouldSetOneBitPerModifierIncludingTheModifiersOwnPress_data();
  void shiftStateShouldSetOneBitPerModifierIncludingTheModifiersOwnPress();
  void charCodeShouldBeTheCharacterTheKeyTypes_data();
  void charCodeShouldBeTheCharacterTheKeyTypes();
};

void KeyCodesTest::virtualKeyShouldBeTheClassicCode_data() {
  // Columns of type int are why the rows cast their Qt::Key values: an uncast enum would not match
  // the column's type.
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("code");

  QTest::newRow("Left") << int(Qt::Key_Left) << kNone << 37;
  QTest::newRow("Right") << int(Qt::Key_Right) << kNone << 39;
  QTest::newRow("Up") << int(Qt::Key_Up) << kNone << 38;
  QTest::newRow("Down") << int(Qt::Key_Down) << kNone << 40;
  QTest::newRow("Shift+Left keeps the code") << int(Qt::Key_Left) << kShift << 37;
  // The keypad flag changes the code only for keys that have a separate keypad code. Arrows and
  // Delete do not, so Left stays 37 and Delete stays 46.
  QTest::newRow("keypad Left (NumLock off)") << int(Qt::Key_Left) << kKeypad << 37;
  QTest::newRow("Home") << int(Qt::Key_Home) << kNone << 36;
  QTest::newRow("End") << int(Qt::Key_End) << kNone << 35;
  QTest::newRow("Page Up") << int(Qt::Key_PageUp) << kNone << 33;
  QTest::newRow("Page Down") << int(Qt::Key_PageDown) << kNone << 34;
  QTest::newRow("Insert") << int(Qt::Key_Insert) << kNone << 45;
  QTest::newRow("Delete") << int(Qt::Key_Delete) << kNone << 46;
  QTest::newRow("keypad Delete") << int(Qt::Key_Delete) << kKeypad << 46;
  QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << kCtrl << 46;
  // Function keys run on from 112, so F12 is 112 + 11 = 123. The range ends there, and F13 gives
  // 0, the result for no code.
  QTest::newRow("F1") << int(Qt::Key_F1) << kNone << 112;
  QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << kCtrl << 112;
  QTest::newRow("F12") << int(Qt::Key_F12) << kNone << 123;
  QTest::newRow("F13 has none") << int(Qt::Key_F13) << kNone << 0;
  QTest::newRow("Tab") << int(Qt::Key_Tab) << kNone << 9;
  QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << kCtrl << 9;
  // Qt reports Shift+Tab as a different key, Key_Backtab, which has to lead back to Tab's code 9.
  QTest::newRow("Shift+Tab as Backtab") << int(Qt::Key_Backtab) << kShift << 9;
  QTest::newRow("Return") << int(Qt::Key_Return) << kNone << 13;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kKeypad << 13;
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << kNone << 8;
  QTest::newRow("Escape") << int(Qt::Key_Escape) << kNone << 27;
  QTest::newRow("Space") << int(Qt::Key_Space) << kNone << 32;
  QTest::newRow("main +") << int(Qt::Key_Plus) << kNone << 187;
  QTest::newRow("main + with Ctrl") << int(Qt::Key_Plus) << kCtrl << 187;
  // Qt names a key by the character it gives, so one physical key can arrive as Key_Plus or
  // Key_Equal; both must yield 187.
  QTest::newRow("main = (the + key unshifted)") << int(Qt::Key_Equal) << kNone << 187;
  // Key_Plus is the same value on both parts of the keyboard. Only the keypad flag separates 107
  // from 187, and an added Ctrl must not hide that flag.
  QTest::newRow("keypad +") << int(Qt::Key_Plus) << kKeypad << 107;
  QTest::newRow("keypad + with Ctrl") << int(Qt::Key_Plus) << (kKeypad | kCtrl) << 107;
  QTest::newRow("keypad separator") << int(Qt::Key_Comma) << kKeypad << 108;
  QTest::newRow("main comma") << int(Qt::Key_Comma) << kNone << 188;
  QTest::newRow("main minus") << int(Qt::Key_Minus) << kNone << 189;
  QTest::newRow("keypad minus") << int(Qt::Key_Minus) << kKeypad << 109;
  // Main digits are 48 plus the digit, so 9 gives 57. Keypad digits are 96 plus the digit, so 5
  // gives 101.
  QTest::newRow("digit 0") << int(Qt::Key_0) << kNone << 48;
  QTest::newRow("digit 9") << int(Qt::Key_9) << kNone << 57;
  QTest::newRow("keypad 5") << int(Qt::Key_5) << kKeypad << 101;
  // Letters use their capital's character code, 65 to 90, with or without Shift.
  QTest::newRow("A") << int(Qt::Key_A) << kNone << 65;
  QTest::newRow("Ctrl+L") << int(Qt::Key_L) << kCtrl << 76;
  QTest::newRow("Z") << int(Qt::Key_Z) << kShift << 90;
  QTest::newRow("Shift") << int(Qt::Key_Shift) << kNone << 16;
  QTest::newRow("Ctrl") << int(Qt::Key_Control) << kNone << 17;
  QTest::newRow("Alt") << int(Qt::Key_Alt) << kNone << 18;
  QTest::newRow("Menu has none") << int(Qt::Key_Menu) << kNone << 0;
  QTest::newRow("Meta has none") << int(Qt::Key_Meta) << kNone << 0;

  // The main keyboard's punctuation at the OEM codes, with or without Ctrl.
  QTest::newRow(";") << int(Qt::Key_Semicolon) << kNone << 186;
  QTest::newRow("Ctrl+,") << int(Qt::Key_Comma) << kCtrl << 188;
  QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << kCtrl << 189;
  QTest::newRow("main .") << int(Qt::Key_Period) << kNone << 190;
  QTest::newRow("keypad .") << int(Qt::Key_Period) << kKeypad << 110;
  QTest::newRow("main /") << int(Qt::Key_Slash) << kNone << 191;
  QTest::newRow("Ctrl+main /") << int(Qt::Key_Slash) << kCtrl << 191;
  QTest::newRow("keypad /") << int(Qt::Key_Slash) << kKeypad << 111;
  QTest::newRow("`") << int(Qt::Key_QuoteLeft) << kNone << 192;
  QTest::newRow("[") << int(Qt::Key_BracketLeft) << kNone << 219;
  QTest::newRow("Ctrl+\\") << int(Qt::Key_Backslash) << kCtrl << 220;
  QTest::newRow("]") << int(Qt::Key_BracketRight) << kNone << 221;
  QTest::newRow("< (the European extra key)") << int(Qt::Key_Less) << kNone << 226;
  QTest::newRow("Ctrl+<") << int(Qt::Key_Less) << kCtrl << 226;
  QTest::newRow("> (Shift on the extra key)") << int(Qt::Key_Greater) << kShift << 226;

  // The Spanish layout's own keys.
  QTest::newRow("ñ") << int(Qt::Key_Ntilde) << kNone << 192;
  // Codes stand for key places, so the Spanish keys share them with the punctuation above: ñ has
  // the 192 of `, and ç the 191 of /. A code alone therefore does not tell which character was
  // meant.
  QTest::newRow("Ctrl+ñ") << int(Qt::Key_Ntilde) << kCtrl << 192;
  QTest::newRow("ç") << int(Qt::Key_Ccedilla) << kNone << 191;
  QTest::newRow("Ctrl+ç") << int(Qt::Key_Ccedilla) << kCtrl << 191;
  QTest::newRow("¡") << int(Qt::Key_exclamdown) << kNone << 221;
  QTest::newRow("Ctrl+¡") << int(Qt::Key_exclamdown) << kCtrl << 221;
  QTest::newRow("¿ (Shift+¡)") << int(Qt::Key_questiondown) << kShift << 221;
  QTest::newRow("º") << int(Qt::Key_masculine) << kNone << 220;
  QTest::newRow("ª (Shift+º)") << int(Qt::Key_ordfeminine) << kShift << 220;
  QTest::newRow("' (Spanish place)") << int(Qt::Key_Apostrophe) << kNone << 219;
  QTest::newRow("Ctrl+'") << int(Qt::Key_Apostrophe) << kCtrl << 219;
  // An accent key can arrive as a dead key or as the plain accent, two different Qt keys, and both
  // must give 222.
  QTest::newRow("dead ´") << int(Qt::Key_Dead_Acute) << kNone << 222;
  QTest::newRow("Ctrl+dead ´") << int(Qt::Key_Dead_Acute) << kCtrl << 222;
  QTest::newRow("´") << int(Qt::Key_acute) << kNone << 222;
  QTest::newRow("dead ¨ (Shift+´)") << int(Qt::Key_Dead_Diaeresis) << kShift << 222;
  // The dead grave accent is 186, unlike the plain ` above, which is 192.
  QTest::newRow("dead `") << int(Qt::Key_Dead_Grave) << kNone << 186;
  QTest::newRow("Ctrl+dead `") << int(Qt::Key_Dead_Grave) << kCtrl << 186;
  QTest::newRow("dead ^ (Shift+`)") << int(Qt::Key_Dead_Circumflex) << kShift << 186;
}

void KeyCodesTest::virtualKeyShouldBeTheClassicCode() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, code);
  QCOMPARE(virtualKeyOf(press(key, modifiers)), code);
}

// Covers the fallback 223, for keys that type something but have no code of their own, and its
// limits.
void KeyCodesTest::anyOtherKeyThatTypesShouldHaveTheOem8Code_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("code");

  // Qt Test reads a plain literal in a QString column as UTF-8, so this source has to stay saved
  // in that encoding.
  QTest::newRow("é on a key of its own") << int(Qt::Key_Eacute) << kNone << "é" << 223;
  // Ctrl can leave the text empty, so a test for text alone would miss this key; its key value
  // must be enough.
  QTest::newRow("Ctrl+é reported without text") << int(Qt::Key_Eacute) << kCtrl << "" << 223;
  // Qt has no named constant for this letter and uses its Unicode value as the key.
  QTest::newRow("a Cyrillic letter") << 0x0416 << kNone << "ж" << 223;
  QTest::newRow("Ctrl+Cyrillic letter") << 0x0416 << kCtrl << "" << 223;
  QTest::newRow("! as Shift+1") << int(Qt::Key_Exclam) << kShift << "!" << 223;
  QTest::newRow("a key Qt does not know, with text") << int(Qt::Key_unknown) << kNone << "€" << 223;
  // Key_unknown says nothing about a character, so here the text decides: 223 with it, 0 without.
  QTest::newRow("a key Qt does not know, without text") << int(Qt::Key_unknown) << kNone << "" << 0;
  QTest::newRow("Menu reports no text") << int(Qt::Key_Menu) << kNone << "" << 0;
  // From here on the rows have text and a code of their own, which must win over 223. Enter and
  // Delete matter most, as their text is a control character.
  QTest::newRow("a key with a code keeps it") << int(Qt::Key_Ntilde) << kNone << "ñ" << 192;
  QTest::newRow("main + keeps its code") << int(Qt::Key_Plus) << kCtrl << "+" << 187;
  QTest::newRow("keypad * keeps its code") << int(Qt::Key_Asterisk) << kKeypad << "*" << 106;
  QTest::newRow("Enter keeps its code") << int(Qt::Key_Return) << kNone << "\r" << 13;
  QTest::newRow("Delete keeps its code") << int(Qt::Key_Delete) << kNone << "\x7f" << 46;
}

void KeyCodesTest::anyOtherKeyThatTypesShouldHaveTheOem8Code() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);
  QFETCH(int, code);
  QCOMPARE(virtualKeyOf(press(key, modifiers, text)), code);
}

void KeyCodesTest::shiftStateShouldSetOneBitPerModifierIncludingTheModifiersOwnPress_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<int>("shift");

  QTest::newRow("plain") << int(Qt::Key_A) << kNone << 0;
  // The keypad flag is a Qt modifier too, but it must add no bit.
  QTest::newRow("keypad is no shift") << int(Qt::Key_Plus) << kKeypad << 0;
  QTest::newRow("Shift") << int(Qt::Key_A) << kShift << 1;
  QTest::newRow("Ctrl") << int(Qt::Key_A) << kCtrl << 2;
  QTest::newRow("Alt") << int(Qt::Key_A) << kAlt << 4;
  // Shift is 1, Ctrl 2 and Alt 4, joined as bits: Ctrl+Shift is 2 | 1 = 3, and all three give 7.
  QTest::newRow("Ctrl+Shift") << int(Qt::Key_A) << (kCtrl | kShift) << 3;
  QTest::newRow("Ctrl+Alt+Shift") << int(Qt::Key_A) << (kCtrl | kAlt | kShift) << 7;
  // A modifier's own press may come without its flag, so the key itself has to supply the bit.
  QTest::newRow("Ctrl key's own press") << int(Qt::Key_Control) << kNone << 2;
  // With both key and flag present the bit is still set once: 2 | 2 = 2, where adding would give
  // 4, the bit for Alt.
  QTest::newRow("Ctrl key's press reported with Ctrl") << int(Qt::Key_Control) << kCtrl << 2;
  QTest::newRow("Shift key's own press") << int(Qt::Key_Shift) << kNone << 1;
  QTest::newRow("Alt key's own press") << int(Qt::Key_Alt) << kNone << 4;
  QTest::newRow("Ctrl pressed while Shift is held") << int(Qt::Key_Control) << kShift << 3;
}

void KeyCodesTest::shiftStateShouldSetOneBitPerModifierIncludingTheModifiersOwnPress() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(int, shift);
  QCOMPARE(shiftStateOf(press(key, modifiers)), shift);
}

void KeyCodesTest::charCodeShouldBeTheCharacterTheKeyTypes_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("code");

  QTest::newRow("a") << int(Qt::Key_A) << kNone << "a" << 97;
  // The key is Key_A in both rows, so the case of the result, 97 or 65, can only come from the
  // text.
  QTest::newRow("Shift+a") << int(Qt::Key_A) << kShift << "A" << 65;
  QTest::newRow("ñ") << int(Qt::Key_Ntilde) << kNone << QString(QChar(0xF1)) << 0xF1;
  QTest::newRow("space") << int(Qt::Key_Space) << kNone << " " << 32;
  QTest::newRow("main +") << int(Qt::Key_Plus) << kNone << "+" << 43;
  QTest::newRow("Enter") << int(Qt::Key_Return) << kNone << "\r" << 13;
  // Enter yields 13 from its key even when the event has no text.
  QTest::newRow("Enter without text") << int(Qt::Key_Return) << kNone << "" << 13;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kKeypad << "\r" << 13;
  QTest::newRow("Backspace") << int(Qt::Key_Backspace) << kNone << "\b" << 8;
  QTest::newRow("Tab") << int(Qt::Key_Tab) << kNone << "\t" << 9;
  QTest::newRow("Escape") << int(Qt::Key_Escape) << kNone << "\x1b" << 27;
  // Ctrl with a letter gives the letter's place in the alphabet, its key value less 64: A is 65 -
  // 64 = 1 and Z is 90 - 64 = 26.
  QTest::newRow("Ctrl+A") << int(Qt::Key_A) << kCtrl << "a" << 1;
  // The text for Ctrl+L may be the letter, the control character or nothing. All three rows expect
  // 76 - 64 = 12, so the result must not depend on the text.
  QTest::newRow("Ctrl+L with the text l") << int(Qt::Key_L) << kCtrl << "l" << 12;
  QTest::newRow("Ctrl+L with a control text") << int(Qt::Key_L) << kCtrl << "\x0c" << 12;
  QTest::newRow("Ctrl+L without text") << int(Qt::Key_L) << kCtrl << "" << 12;
  QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << (kCtrl | kShift) << "V" << 22;
  QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << kCtrl << "z" << 26;
  // Ctrl with a key other than A to Z gives 0 even though the event has text.
  QTest::newRow("Ctrl+main + types nothing") << int(Qt::Key_Plus) << kCtrl << "+" << 0;
  QTest::newRow("Ctrl+1 types nothing") << int(Qt::Key_1) << kCtrl << "1" << 0;
  QTest::newRow("Ctrl+ñ types nothing") << int(Qt::Key_Ntilde) << kCtrl << "ñ" << 0;
  // AltGr can be reported as Ctrl and Alt together, so the Ctrl rules must not apply when Alt is
  // also set; otherwise @ would be lost and give 0.
  QTest::newRow("AltGr as Ctrl+Alt types its character")
      << int(Qt::Key_2) << (kCtrl | kAlt) << "@" << 64;
  // The text is not empty here, yet the expected result is 0: character 127 does not count as
  // typed, while Backspace's 8 above does.
  QTest::newRow("Delete types nothing") << int(Qt::Key_Delete) << kNone << "\x7f" << 0;
  QTest::newRow("Left types nothing") << int(Qt::Key_Left) << kNone << "" << 0;
  QTest::newRow("F1 types nothing") << int(Qt::Key_F1) << kNone << "" << 0;
  QTest::newRow("Ctrl key types nothing") << int(Qt::Key_Control) << kNone << "" << 0;
  QTest::newRow("Ctrl+Delete types nothing") << int(Qt::Key_Delete) << kCtrl << "" << 0;
}

void KeyCodesTest::charCodeShouldBeTheCharacterTheKeyTypes() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);
  QFETCH(int, code);
  QCOMPARE(charCodeOf(press(key, modifiers, text)), code);
}

// The main without a GUI is enough because the events are plain objects and no window is opened,
// so the test needs no display.
QTEST_GUILESS_MAIN(KeyCodesTest)
#include "key_codes_test.moc"
