// SPDX-License-Identifier: MIT
// Qt key events as classic virtual key codes, shift bits and character codes.
#pragma once

class QKeyEvent;

namespace tallybird::toolkit {

// Shift state bits of the key handlers.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

inline constexpr int kVkF1 = 112;  // the virtual key code of F1; F2.. follow it

// The virtual key code of the key (65..90 letters, 37 Left, 39 Right, 112 F1, 9 Tab, 46 Delete,
// 187 main "+", 107 keypad "+", 108 keypad separator, 17 Ctrl, 186..226 punctuation...); 223 for
// any other key that types a character, 0 for a key that types none and has no code.
int virtualKeyOf(const QKeyEvent& event);

// Shift bits: 1 Shift, 2 Ctrl, 4 Alt; a modifier key's own press includes its own bit.
int shiftStateOf(const QKeyEvent& event);

// The character code the key produces: Ctrl with a letter gives 1..26, Enter 13, Backspace 8;
// 0 for a key that produces no character.
int charCodeOf(const QKeyEvent& event);

}  // namespace tallybird::toolkit
