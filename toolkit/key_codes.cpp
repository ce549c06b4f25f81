// SPDX-License-Identifier: MIT
#include "toolkit/key_codes.h"

#include <QKeyEvent>
#include <array>
#include <optional>
#include <span>

namespace tallybird::toolkit {
namespace {

struct KeyCode {
  int qtKey;
  int code;
};

// Keys whose virtual key code is the same on the keypad and on the main keyboard.
constexpr std::array kSharedKeys{
    KeyCode{Qt::Key_Backspace, 8}, KeyCode{Qt::Key_Tab, 9},       KeyCode{Qt::Key_Backtab, 9},
    KeyCode{Qt::Key_Return, 13},   KeyCode{Qt::Key_Enter, 13},    KeyCode{Qt::Key_Shift, 16},
    KeyCode{Qt::Key_Control, 17},  KeyCode{Qt::Key_Alt, 18},      KeyCode{Qt::Key_Pause, 19},
    KeyCode{Qt::Key_CapsLock, 20}, KeyCode{Qt::Key_Escape, 27},   KeyCode{Qt::Key_Space, 32},
    KeyCode{Qt::Key_PageUp, 33},   KeyCode{Qt::Key_PageDown, 34}, KeyCode{Qt::Key_End, 35},
    KeyCode{Qt::Key_Home, 36},     KeyCode{Qt::Key_Left, 37},     KeyCode{Qt::Key_Up, 38},
    KeyCode{Qt::Key_Right, 39},    KeyCode{Qt::Key_Down, 40},     KeyCode{Qt::Key_Insert, 45},
    KeyCode{Qt::Key_Delete, 46},   KeyCode{Qt::Key_NumLock, 144}, KeyCode{Qt::Key_ScrollLock, 145},
};

// The keypad's own keys, NumLock on (with NumLock off they arrive as arrows, Home, Delete...).
constexpr std::array kKeypadKeys{
    KeyCode{Qt::Key_Asterisk, 106}, KeyCode{Qt::Key_Plus, 107},   KeyCode{Qt::Key_Comma, 108},
    KeyCode{Qt::Key_Minus, 109},    KeyCode{Qt::Key_Period, 110}, KeyCode{Qt::Key_Slash, 111},
};

// The main keyboard's punctuation keys at the OEM code of the key that types them (US layout;
// 226 is the extra key of European keyboards).
constexpr std::array kMainKeys{
    KeyCode{Qt::Key_Plus, 187},         KeyCode{Qt::Key_Equal, 187},
    KeyCode{Qt::Key_Comma, 188},        KeyCode{Qt::Key_Minus, 189},
    KeyCode{Qt::Key_Period, 190},       KeyCode{Qt::Key_Semicolon, 186},
    KeyCode{Qt::Key_Slash, 191},        KeyCode{Qt::Key_QuoteLeft, 192},
    KeyCode{Qt::Key_BracketLeft, 219},  KeyCode{Qt::Key_Backslash, 220},
    KeyCode{Qt::Key_BracketRight, 221}, KeyCode{Qt::Key_Less, 226},
    KeyCode{Qt::Key_Greater, 226},
};

// The Spanish layout's own keys, at the codes of the keys that carry them there (its
// apostrophe sits at 219, the US one at 222).
constexpr std::array kSpanishKeys{
    KeyCode{Qt::Key_Dead_Grave, 186},   KeyCode{Qt::Key_Dead_Circumflex, 186},
    KeyCode{Qt::Key_Ccedilla, 191},     KeyCode{Qt::Key_Ntilde, 192},
    KeyCode{Qt::Key_Apostrophe, 219},   KeyCode{Qt::Key_masculine, 220},
    KeyCode{Qt::Key_ordfeminine, 220},  KeyCode{Qt::Key_exclamdown, 221},
    KeyCode{Qt::Key_questiondown, 221}, KeyCode{Qt::Key_Dead_Acute, 222},
    KeyCode{Qt::Key_acute, 222},        KeyCode{Qt::Key_Dead_Diaeresis, 222},
};

constexpr int kVkDigit0 = 48;
constexpr int kVkNumpad0 = 96;
constexpr int kVkLetterA = 65;
constexpr int kFunctionKeys = 12;  // F1..F12
constexpr int kLetters = 26;
constexpr int kVkOem8 = 223;  // any other key that types a character

std::optional<int> lookUp(std::span<const KeyCode> table, int qtKey) {
  for (const KeyCode& entry : table) {
    if (entry.qtKey == qtKey) return entry.code;
  }
  return std::nullopt;
}

// A key that types a character: Qt names it by that character, or the event carries text.
bool typesCharacter(const QKeyEvent& event) {
  const int key = event.key();
  return (key > 0 && key < Qt::Key_Escape) || !event.text().isEmpty();
}

bool isLetter(int key) { return key >= Qt::Key_A && key < Qt::Key_A + kLetters; }

bool isControlCharacter(char16_t unit) { return unit < u' ' || unit == u'\x7f'; }

}  // namespace

int virtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  if (key >= Qt::Key_0 && key <= Qt::Key_9)
    return (keypad ? kVkNumpad0 : kVkDigit0) + (key - Qt::Key_0);
  if (isLetter(key)) return kVkLetterA + (key - Qt::Key_A);
  if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys) return kVkF1 + (key - Qt::Key_F1);
  if (keypad) {
    if (const std::optional<int> code = lookUp(kKeypadKeys, key)) return *code;
  } else {
    if (const std::optional<int> code = lookUp(kMainKeys, key)) return *code;
    if (const std::optional<int> code = lookUp(kSpanishKeys, key)) return *code;
  }
  if (const std::optional<int> code = lookUp(kSharedKeys, key)) return *code;
  return typesCharacter(event) ? kVkOem8 : 0;
}

int shiftStateOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  int shift = 0;
  if (mods.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Shift) shift |= kShiftMask;
  if (mods.testFlag(Qt::ControlModifier) || event.key() == Qt::Key_Control) shift |= kCtrlMask;
  if (mods.testFlag(Qt::AltModifier) || event.key() == Qt::Key_Alt) shift |= kAltMask;
  return shift;
}

int charCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return u'\r';
  if (key == Qt::Key_Backspace) return u'\b';
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return u'\t';
  if (key == Qt::Key_Escape) return u'\x1b';
  const Qt::KeyboardModifiers mods = event.modifiers();
  // With Ctrl a letter is its control character, whatever text the platform reports with it,
  // and any other key (Ctrl+"+", Ctrl+1) types nothing. Ctrl+Alt is AltGr and types as reported.
  if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier)) {
    return isLetter(key) ? 1 + (key - Qt::Key_A) : 0;
  }
  const QString text = event.text();
  if (text.isEmpty() || isControlCharacter(text.front().unicode())) return 0;
  return text.front().unicode();
}

}  // namespace tallybird::toolkit
