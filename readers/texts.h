// SPDX-License-Identifier: MIT
// The texts the document readers give the user: why a document's text cannot be read.
#pragma once

#include "core/translatable.h"

namespace tallybird::readers::texts {

inline constexpr const char* kEncrypted =
    QT_TRANSLATE_NOOP("tallybird", "El documento está cifrado.");
inline constexpr const char* kDamaged =
    QT_TRANSLATE_NOOP("tallybird", "El documento está dañado y no se puede leer.");
inline constexpr const char* kNoText =
    QT_TRANSLATE_NOOP("tallybird", "El documento no tiene texto que se pueda leer.");
inline constexpr const char* kTooLarge =
    QT_TRANSLATE_NOOP("tallybird", "El documento es demasiado grande para leerlo.");

}  // namespace tallybird::readers::texts
