// SPDX-License-Identifier: MIT
// The texts the terminal counter prints, marked for Qt's translation tools; %1 is a name or an
// option as it was typed.
#pragma once

#include "core/texts.h"
#include "core/translatable.h"

namespace tallybird::contar::texts {

// The command line's texts shared with the other program.
using tallybird::texts::kUnknownOption;
using tallybird::texts::kWriteFailed;

inline constexpr const char* kUnreadable =
    QT_TRANSLATE_NOOP("tallybird", "tallybird: no se puede leer «%1».\n");
inline constexpr const char* kNotAFile = QT_TRANSLATE_NOOP(
    "tallybird", "tallybird: «%1» no es un archivo ni una tubería; no se cuenta.\n");
inline constexpr const char* kTooLarge = QT_TRANSLATE_NOOP(
    "tallybird", "tallybird: «%1» no dice su tamaño y da más de 64 MiB; no se cuenta.\n");
inline constexpr const char* kUnreadableDocument =
    QT_TRANSLATE_NOOP("tallybird", "tallybird: «%1»: %2\n");
inline constexpr const char* kBadFormat =
    QT_TRANSLATE_NOOP("tallybird",
                      "tallybird: formato desconocido: %1 (puede ser tsv, csv o json)\n"
                      "Pruebe «tallybird --help» para ver las opciones.\n");
inline constexpr const char* kNoEditor =
    QT_TRANSLATE_NOOP("tallybird", "tallybird: no se encuentra el editor (%1).\n");

// What a file's error says in the csv and json outputs.
inline constexpr const char* kUnreadableShort = QT_TRANSLATE_NOOP("tallybird", "no se puede leer");
inline constexpr const char* kNotAFileShort =
    QT_TRANSLATE_NOOP("tallybird", "no es un archivo ni una tubería");
inline constexpr const char* kTooLargeShort =
    QT_TRANSLATE_NOOP("tallybird", "no dice su tamaño y da más de 64 MiB");

inline constexpr const char* kNoDocumentsModule =
    QT_TRANSLATE_NOOP("tallybird", "no se encuentra el lector de documentos");

// The name of the last row of the outputs, and of the plain text format.
inline constexpr const char* kTotal = QT_TRANSLATE_NOOP("tallybird", "total");
inline constexpr const char* kPlainText = QT_TRANSLATE_NOOP("tallybird", "texto");

}  // namespace tallybird::contar::texts
