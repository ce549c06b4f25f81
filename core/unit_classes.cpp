// SPDX-License-Identifier: MIT
#include "core/unit_classes.h"

namespace tallybird {
namespace {

// The class of a unit whose upper case is `c`.
constexpr UnitClass classOfUpper(char16_t c) {
  // Takes an already upper-cased unit. Ñ is the one letter beyond A..Z: an Á falls through to
  // Other.
  if ((c >= u'A' && c <= u'Z') || c == u'\u00D1') return UnitClass::Letter;
  if (c >= u'0' && c <= u'9') return UnitClass::Digit;
  if (c == u' ') return UnitClass::Blank;
  if (c == u'\r') return UnitClass::Return;
  return UnitClass::Other;
}

// ASCII upper-cased as usual: a..z become A..Z, nothing else changes.
constexpr UnitClass asciiClass(char16_t c) {
  return classOfUpper(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c);
}

bool vectorReady(const UnitClasses& k) {
  for (char16_t c = 0; c < 0x80; ++c) {
    if (k.of[c] != asciiClass(c)) return false;
  }
  for (char16_t c = 0x80; c <= 0xFF; ++c) {
    const UnitClass kind = k.of[c];
    // A unit here may be Other or a letter, not a digit, blank or return; U+00FF may be nothing
    // but Other.
    if (kind != UnitClass::Other && (kind != UnitClass::Letter || c == 0xFF)) return false;
  }
  return k.narrowLetters.size() <= kMostNarrowLetters;
}

}  // namespace

std::unique_ptr<const UnitClasses> classifyUnits(const std::function<char16_t(char16_t)>& upper) {
  auto classes = std::make_unique<UnitClasses>();
  UnitClasses& k = *classes;
  // The counter is wider than a unit: a char16_t would wrap from 0xFFFF to 0 and never reach
  // 0x10000.
  for (std::size_t c = 0; c < k.of.size(); ++c) {
    const auto unit = static_cast<char16_t>(c);
    const UnitClass kind = classOfUpper(upper(unit));
    k.of[c] = kind;
    if (c >= 0x80 && c < 0xFF && kind == UnitClass::Letter) k.narrowLetters.push_back(unit);
    if (c >= 0x100 && kind != UnitClass::Other) k.wideClasses = true;
  }
  // Comes last because it reads the finished table and the length of narrowLetters.
  k.vectorReady = vectorReady(k);
  return classes;
}

}  // namespace tallybird
