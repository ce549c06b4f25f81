// SPDX-License-Identifier: MIT
// The colour type of the toolkit's controls.
#pragma once

#include <cstdint>

namespace tallybird::toolkit {

// A colour as an RGB triple of 0..255.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

}  // namespace tallybird::toolkit
