// SPDX-License-Identifier: MIT
// The texts editing shows, marked for Qt's translation tools.
#pragma once

#include <QtGlobal>

namespace tallybird::editing::texts {

// Before the number a page's tab shows, in its name for screen readers: "Página 3".
inline constexpr const char* kPageName = QT_TRANSLATE_NOOP("tallybird", "Página %1");
inline constexpr const char* kPageLimit =
    QT_TRANSLATE_NOOP("tallybird", "Ha llegado al límite de páginas que se pueden agregar.");
inline constexpr const char* kOnlyPage =
    QT_TRANSLATE_NOOP("tallybird", "No se puede eliminar la única página.");

}  // namespace tallybird::editing::texts
