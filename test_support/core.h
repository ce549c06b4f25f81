// SPDX-License-Identifier: MIT
// What the core's tests share: a locale of their own, and the page size the examples of the
// page rules are given for.
#pragma once

#include <string>

#include "core/editor_state.h"
#include "core/text_locale.h"

namespace tallybird::testing {

// The examples of the page rules are given for pages of 10,000 characters; their tests keep
// those figures and are skipped for pages of another size.
inline constexpr bool kExamplePageSize = kPageLimit == 10000;
inline constexpr const char* kOtherPageSize = "the example is given for pages of 10,000 characters";

// A locale for the tests: Latin-1 upper-casing and a separator chosen by the test.
class FixedLocale : public TextLocale {
 public:
  explicit FixedLocale(std::u16string separator = u",") : separator_(std::move(separator)) {}

  char16_t upper(char16_t c) const override {
    if (c >= u'a' && c <= u'z') return c - 32;
    if (c >= u'\u00E0' && c <= u'\u00FE' && c != u'\u00F7') return c - 32;
    if (c == u'\u00FF') return u'\u0178';
    if (c == u'\u0131') return u'I';  // dotless i
    return c;
  }
  std::u16string_view thousandsSeparator() const override { return separator_; }

 private:
  std::u16string separator_;
};

}  // namespace tallybird::testing
