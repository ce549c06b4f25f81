// SPDX-License-Identifier: MIT
// Counting one page: the six counts and the refresh of the counters bar that follows.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/editor_state.h"
#include "core/text_locale.h"

namespace tallybird {

// The six counts of `text` (at most a page), in one pass over it, without copying it.
StatsRow countText(std::u16string_view text, const TextLocale& locale);

// Counts slot `page` (0..tabLast) into its row of pageStats and rebuilds `view` from the table.
void uContar(EditorState& state, CounterView& view, std::int16_t page, const TextLocale& locale);

}  // namespace tallybird
