// SPDX-License-Identifier: MIT
// The class every 16-bit unit counts in, worked out once from a locale's upper-case mapping.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tallybird {

// The counters a unit can add to, by the first test its upper case passes.
enum class UnitClass : std::uint8_t { Other, Letter, Digit, Blank, Return };
inline constexpr std::size_t kUnitClasses = 5;

inline constexpr std::size_t kMostNarrowLetters = 2;  // the vector paths compare with so many

struct UnitClasses {
  std::array<UnitClass, 0x10000> of{};  // indexed by the unit
  // The units 0x80..0xFE that are letters (Ñ and ñ, for the usual mapping).
  std::vector<char16_t> narrowLetters;
  // Whether any unit from 0x100 on counts in a class (ı and ſ upper-case to I and S).
  bool wideClasses = false;
  // Whether the vector paths can count with these classes: ASCII upper-cased as usual, of the
  // units 0x80..0xFF only at most kMostNarrowLetters letters and U+00FF in no class.
  bool vectorReady = false;
};

// The classes of every unit under the upper-case mapping `upper`, one unit to one unit.
std::unique_ptr<const UnitClasses> classifyUnits(const std::function<char16_t(char16_t)>& upper);

}  // namespace tallybird
