// SPDX-License-Identifier: MIT
// The counts a page is counted in, and what the counters bar calls each of them. Each table has
// one row a kind, in CountKind order; a new kind is a new row in each. The names are marked for
// Qt's translation tools: u"" before the marked literal makes it a UTF-16 one.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/figures.h"
#include "core/translatable.h"

namespace tallybird {

inline constexpr int kCountKinds = 6;

// The six counts, in the order they take everywhere: table columns, labels, tooltips.
enum class CountKind : int { Characters = 0, Letters, Digits, Spaces, Words, Lines };

// The name of each kind on the counters bar for a count of one.
inline constexpr auto kSignSingular = std::to_array<std::u16string_view>(
    {u"" QT_TRANSLATE_NOOP("tallybird", "  CARACTER"),
     u"" QT_TRANSLATE_NOOP("tallybird", "  LETRA"), u"" QT_TRANSLATE_NOOP("tallybird", "  NÚMERO"),
     u"" QT_TRANSLATE_NOOP("tallybird", "  ESPACIO"),
     u"" QT_TRANSLATE_NOOP("tallybird", "  PALABRA"),
     u"" QT_TRANSLATE_NOOP("tallybird", "  RENGLÓN")});
static_assert(kSignSingular.size() == kCountKinds,
              "kSignSingular needs one row for each count kind");

// How a name turns plural: so many units dropped from the end of the singular, then the ending.
struct PluralRule {
  std::size_t drop = 0;
  std::u16string_view ending;
};
inline constexpr auto kSignPlural =
    std::to_array<PluralRule>({{0, u"" QT_TRANSLATE_NOOP("tallybird", "ES")},
                               {0, u"" QT_TRANSLATE_NOOP("tallybird", "S")},
                               {0, u"" QT_TRANSLATE_NOOP("tallybird", "S")},
                               {0, u"" QT_TRANSLATE_NOOP("tallybird", "S")},
                               {0, u"" QT_TRANSLATE_NOOP("tallybird", "S")},
                               {2, u"" QT_TRANSLATE_NOOP("tallybird", "ONES")}});
static_assert(kSignPlural.size() == kCountKinds, "kSignPlural needs one row for each count kind");

// The name of each kind in the totals tooltip, which fits any count.
inline constexpr auto kTotalsLabel =
    std::to_array<std::u16string_view>({u"" QT_TRANSLATE_NOOP("tallybird", "  CARACTER(ES)"),
                                        u"" QT_TRANSLATE_NOOP("tallybird", "  LETRA(S)"),
                                        u"" QT_TRANSLATE_NOOP("tallybird", "  NÚMERO(S)"),
                                        u"" QT_TRANSLATE_NOOP("tallybird", "  ESPACIO(S)"),
                                        u"" QT_TRANSLATE_NOOP("tallybird", "  PALABRA(S)"),
                                        u"" QT_TRANSLATE_NOOP("tallybird", "  RENGLÓN(ES)")});
static_assert(kTotalsLabel.size() == kCountKinds, "kTotalsLabel needs one row for each count kind");

// Each kind's count of an empty page, as the counters bar shows it before the first count.
inline constexpr auto kEmptyPageCount =
    std::to_array<std::u16string_view>({u"0", u"0", u"0", u"0", u"0", u"1"});
static_assert(kEmptyPageCount.size() == kCountKinds,
              "kEmptyPageCount needs one row for each count kind");

static_assert(kCountNames.size() == kCountKinds,
              "TALLYBIRD_COUNT_NAMES in CMakeLists.txt needs one name for each count kind");

// The name of kind `kind` beside the count shown as `count`: the singular for "1", otherwise
// the plural.
inline std::u16string signName(int kind, std::u16string_view count) {
  const std::u16string_view singular = kSignSingular[kind];
  if (count == u"1") return std::u16string(singular);
  const PluralRule& rule = kSignPlural[kind];
  return std::u16string(singular.substr(0, singular.size() - rule.drop)).append(rule.ending);
}

}  // namespace tallybird
