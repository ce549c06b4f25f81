// SPDX-License-Identifier: MIT
// Counting a page, on any text of up to a page: countText gives the row the definitions give,
// transcribed step by step in the test support, with the C library's full Unicode upper-casing
// as the platform's mapping (so ı, ſ and ÿ upper-case outside Latin-1).
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwctype>

#include "core/counting.h"
#include "fuzz/fuzz_text.h"
#include "test_support/count_definition.h"

namespace {

class CLibraryLocale : public tallybird::TextLocale {
 public:
  char16_t upper(char16_t c) const override {
    const std::wint_t u = std::towupper(c);
    return u > 0xFFFF ? c : static_cast<char16_t>(u);  // one unit to one unit
  }
  std::u16string_view thousandsSeparator() const override { return u","; }
};

const CLibraryLocale kLocale;

void fail(const char* what) {
  std::fprintf(stderr, "count_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) fail("no C.UTF-8 locale");
  if (kLocale.upper(u'\u00F1') != u'\u00D1' || kLocale.upper(u'\u0131') != u'I') {
    fail("the C library does not upper-case beyond ASCII");
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = tallybird::fuzzing::textFromBytes(data, size, tallybird::kPageLimit);
  const tallybird::StatsRow counted = tallybird::countText(text, kLocale);
  const tallybird::StatsRow defined =
      tallybird::testing::definedCount(text, [](char16_t c) { return kLocale.upper(c); });
  if (counted != defined) {
    std::fprintf(stderr, "counted %d %d %d %d %d %d, defined %d %d %d %d %d %d\n", counted[0],
                 counted[1], counted[2], counted[3], counted[4], counted[5], defined[0], defined[1],
                 defined[2], defined[3], defined[4], defined[5]);
    fail("countText differs from the definitions");
  }
  return 0;
}
