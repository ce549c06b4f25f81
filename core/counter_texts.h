// SPDX-License-Identifier: MIT
// The texts of the counters bar, rebuilt from the statistics table after every count.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/editor_state.h"

namespace tallybird {

inline constexpr Rgb kLongPageColour{250, 250, 150};
inline constexpr Rgb kPageColour{250, 250, 250};
inline constexpr int kLongPageLength = 2000;  // characters; longer pages show the indicator

// The colour of the twelve counter labels after counting a page of `length` characters.
Rgb counterColourFor(std::size_t length);

// Sets the six count captions from row tabCurrent of the table.
void setCountCaptions(const EditorState& state, CounterView& view, std::u16string_view separator);

// Sets the sign captions (singular or plural) and the sign tooltips, then calls eTotalCount.
void eRename(EditorState& state, CounterView& view, std::u16string_view separator);

// Sets the totals tooltips of the count labels and pagesCounted.
void eTotalCount(EditorState& state, CounterView& view, std::u16string_view separator);

}  // namespace tallybird
