// The colours of the tab strip.
#pragma once

#include "core/editor_state.h"
#include "core/global.h"

namespace tallybird::editing {

inline constexpr Rgb kTabBack{200, 200, 200};
inline constexpr Rgb kTabFore{0, 0, 0};
inline constexpr Rgb kCurrentTabForeLight{60, 60, 60};
inline constexpr Rgb kCurrentTabForeDark{250, 250, 250};
inline constexpr Rgb kPressedCurrentLight{230, 230, 230};
inline constexpr Rgb kPressedCurrentDark{60, 60, 60};
inline constexpr Rgb kPressedOther{180, 180, 180};
inline constexpr Rgb kPressedRight{240, 30, 30};

// The text colour of the current tab in the scheme the shared flag names.
inline Rgb currentTabFore() {
  return mdlGlobal::darkMode ? kCurrentTabForeDark : kCurrentTabForeLight;
}

}  // namespace tallybird::editing
