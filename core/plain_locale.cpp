// SPDX-License-Identifier: MIT
#include "core/plain_locale.h"

namespace tallybird {

char16_t PlainTextLocale::upper(char16_t c) const {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - (u'a' - u'A'));
  switch (c) {
    case u'\u00F1':  // ñ
      return u'\u00D1';
    case u'\u0131':  // dotless i
      return u'I';
    case u'\u017F':  // long s
      return u'S';
    default:
      return c;
  }
}

}  // namespace tallybird
