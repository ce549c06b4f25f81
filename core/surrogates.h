// SPDX-License-Identifier: MIT
// Where a text may be cut without splitting a character in two.
#pragma once

#include <cstddef>
#include <string_view>

namespace tallybird {

// Whether cutting `text` before index `at` would part the high and the low half of a
// surrogate pair.
constexpr bool cutsPair(std::u16string_view text, std::size_t at) {
  return at > 0 && at < text.size() && text[at - 1] >= u'\xD800' && text[at - 1] <= u'\xDBFF' &&
         text[at] >= u'\xDC00' && text[at] <= u'\xDFFF';
}

}  // namespace tallybird
