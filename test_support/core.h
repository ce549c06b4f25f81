// A locale for the tests: Latin-1 upper-casing and a separator chosen by the test.
#pragma once

#include <string>

#include "core/text_locale.h"

namespace tallybird::testing {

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
