// SPDX-License-Identifier: MIT
// The core's texts besides the count names of core/count_kinds.h, marked for Qt's translation
// tools without Qt: u"" before the marked literal makes it a UTF-16 one.
#pragma once

#include <string_view>

#include "core/translatable.h"

namespace tallybird::texts {

// The heads of the counters' tooltips: the page's counts, and the totals over all pages.
inline constexpr std::u16string_view kPageHead = u"" QT_TRANSLATE_NOOP("tallybird", "  PÁGINA ");
inline constexpr std::u16string_view kTotalsHead =
    u"" QT_TRANSLATE_NOOP("tallybird", "  TOTAL  |  ");
// What the editor and the terminal counter both say on the command line.
inline constexpr const char* kUnknownOption =
    QT_TRANSLATE_NOOP("tallybird",
                      "tallybird: opción desconocida: %1\n"
                      "Pruebe «tallybird --help» para ver las opciones.\n");
inline constexpr const char* kWriteFailed =
    QT_TRANSLATE_NOOP("tallybird", "tallybird: no se puede escribir en la salida estándar.\n");
// The document name of an empty page.
inline constexpr std::u16string_view kNewDocument = u"" QT_TRANSLATE_NOOP("tallybird", "Nuevo");

}  // namespace tallybird::texts
