// SPDX-License-Identifier: MIT
// The upper-case mapping counting needs, in standard C++ alone, for a program that links no
// platform library: the units whose upper case falls in a class other than Other (A-Z, Ñ,
// digits, the blank, CR) map as Unicode maps them, every other unit to itself.
#pragma once

#include "core/text_locale.h"

namespace tallybird {

class PlainTextLocale : public TextLocale {
 public:
  [[nodiscard]] char16_t upper(char16_t c) const override;
  // Plain digits, as the terminal shows them: no separator.
  [[nodiscard]] std::u16string_view thousandsSeparator() const override { return {}; }
};

}  // namespace tallybird
