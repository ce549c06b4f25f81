// What counting takes from the platform: the upper-case mapping and the thousands separator.
#pragma once

#include <string_view>

namespace tallybird {

class TextLocale {
 public:
  virtual ~TextLocale() = default;
  // The platform's standard upper-case mapping of one 16-bit unit, one unit to one unit.
  virtual char16_t upper(char16_t c) const = 0;
  // The user's thousands separator; it stays valid as long as the locale object.
  virtual std::u16string_view thousandsSeparator() const = 0;
};

}  // namespace tallybird
