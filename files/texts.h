// SPDX-License-Identifier: MIT
// The texts saving and printing show, marked for Qt's translation tools.
#pragma once

#include <QtGlobal>

namespace tallybird::files::texts {

inline constexpr const char* kOverwriteQuestion = QT_TRANSLATE_NOOP(
    "tallybird", "Ya existe un archivo con el mismo nombre, ¿desea sobreescribirlo?");
inline constexpr const char* kSaveFailed =
    QT_TRANSLATE_NOOP("tallybird", "No se pudo guardar el documento.");
inline constexpr const char* kPrintQuestion =
    QT_TRANSLATE_NOOP("tallybird",
                      "La impresión aún puede cortar texto que supere los 90 caracteres por "
                      "renglón, ¿quiere continuar?");
inline constexpr const char* kPrintFailed =
    QT_TRANSLATE_NOOP("tallybird", "No se pudo imprimir, intente de nuevo o más tarde.");

}  // namespace tallybird::files::texts
