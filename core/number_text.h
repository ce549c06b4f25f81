// SPDX-License-Identifier: MIT
// Counts as the user reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallybird {

// A count (0 or more) as shown: plain digits below 1,000, otherwise groups of three joined by
// `separator`.
std::u16string numberText(std::int32_t n, std::u16string_view separator);

}  // namespace tallybird
