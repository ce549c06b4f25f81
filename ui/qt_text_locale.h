// SPDX-License-Identifier: MIT
// The platform's text rules for counting, taken from Qt.
#pragma once

#include <string>

#include "core/text_locale.h"

namespace tallybird::ui {

class QtTextLocale : public TextLocale {
 public:
  // Takes the group separator of the system locale as it is now.
  QtTextLocale();

  // Qt's upper-case mapping of one unit; a unit without a one-unit upper case stays.
  char16_t upper(char16_t c) const override;
  std::u16string_view thousandsSeparator() const override { return separator_; }

 private:
  std::u16string separator_;
};

// The locale every editor window counts with, made on first use.
const TextLocale& systemTextLocale();

}  // namespace tallybird::ui
