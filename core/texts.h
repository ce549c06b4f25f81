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
// The document name of an empty page.
inline constexpr std::u16string_view kNewDocument = u"" QT_TRANSLATE_NOOP("tallybird", "Nuevo");

}  // namespace tallybird::texts
