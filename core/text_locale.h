// SPDX-License-Identifier: MIT
// What counting takes from the platform: the upper-case mapping and the thousands separator.
#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "core/unit_classes.h"

namespace tallybird {

class TextLocale {
 public:
  TextLocale() = default;
  virtual ~TextLocale() = default;
  TextLocale(const TextLocale&) = delete;
  TextLocale& operator=(const TextLocale&) = delete;

  // The platform's standard upper-case mapping of one 16-bit unit, one unit to one unit.
  virtual char16_t upper(char16_t c) const = 0;
  // The user's thousands separator; it stays valid as long as the locale object.
  virtual std::u16string_view thousandsSeparator() const = 0;

  // The class of every unit under upper(), worked out on first use and kept.
  const UnitClasses& unitClasses() const {
    std::call_once(classified_,
                   [this] { classes_ = classifyUnits([this](char16_t c) { return upper(c); }); });
    return *classes_;
  }

 private:
  mutable std::once_flag classified_;
  mutable std::unique_ptr<const UnitClasses> classes_;
};

}  // namespace tallybird
