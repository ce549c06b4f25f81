// SPDX-License-Identifier: MIT
#include "core/number_text.h"

namespace tallybird {

std::u16string numberText(std::int32_t n, std::u16string_view separator) {
  std::u16string digits;
  // The body runs once even for 0, which gives "0" rather than an empty text.
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n > 0);
  if (digits.size() <= 3) return digits;
  std::u16string grouped;
  // The first group takes the odd digits, or three when none are left over: 1234567 starts with
  // "1", then "234" and "567" follow.
  const std::size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  grouped.append(digits, 0, head);
  for (std::size_t i = head; i < digits.size(); i += 3) {
    grouped.append(separator);
    grouped.append(digits, i, 3);
  }
  return grouped;
}

}  // namespace tallybird
