// SPDX-License-Identifier: MIT
// The colours of the tab strip.
#pragma once

#include "core/global.h"
#include "toolkit/rgb.h"

namespace tallybird::editing {

inline constexpr toolkit::Rgb kTabBack{200, 200, 200};
inline constexpr toolkit::Rgb kTabFore{0, 0, 0};
inline constexpr toolkit::Rgb kCurrentTabForeLight{60, 60, 60};
inline constexpr toolkit::Rgb kCurrentTabForeDark{250, 250, 250};
inline constexpr toolkit::Rgb kPressedCurrentLight{230, 230, 230};
inline constexpr toolkit::Rgb kPressedCurrentDark{60, 60, 60};
inline constexpr toolkit::Rgb kPressedOther{180, 180, 180};
inline constexpr toolkit::Rgb kPressedRight{240, 30, 30};

// The text colour of the current tab in the scheme the shared flag names.
inline toolkit::Rgb currentTabFore() {
  return mdlGlobal::darkMode ? kCurrentTabForeDark : kCurrentTabForeLight;
}

}  // namespace tallybird::editing
