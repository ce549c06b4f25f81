// SPDX-License-Identifier: MIT
// The user-visible texts of every layer are marked with QT_TRANSLATE_NOOP("tallybird", ...) in
// the layer's texts.h; this turns one of them into the text the user is shown.
#pragma once

#include <QString>
#include <QtGlobal>

namespace tallybird::toolkit {

// `text` (a marked text of the "tallybird" context) as the installed translation gives it, or
// unchanged when there is none.
[[nodiscard]] QString tr(const char* text);

namespace texts {

// The buttons of the message boxes.
inline constexpr const char* kOk = QT_TRANSLATE_NOOP("tallybird", "Aceptar");
inline constexpr const char* kYes = QT_TRANSLATE_NOOP("tallybird", "Sí");
inline constexpr const char* kNo = QT_TRANSLATE_NOOP("tallybird", "No");
// What screen readers call the mouse gestures of our labels.
inline constexpr const char* kClick = QT_TRANSLATE_NOOP("tallybird", "Clic");
inline constexpr const char* kDoubleClick = QT_TRANSLATE_NOOP("tallybird", "Doble clic");
inline constexpr const char* kRightClick = QT_TRANSLATE_NOOP("tallybird", "Clic derecho");

}  // namespace texts

}  // namespace tallybird::toolkit
