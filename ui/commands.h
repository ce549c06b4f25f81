// The indices of the command buttons lblButton(0..6): six on the toolbar and the menu button
// on the tab strip.
#pragma once

namespace tallybird::ui {

inline constexpr int kButtonCount = 7;
inline constexpr int kNewWindowButton = 0;
inline constexpr int kClearButton = 1;
inline constexpr int kSaveButton = 2;
inline constexpr int kHelpButton = 3;
inline constexpr int kColourButton = 4;
inline constexpr int kMenuButton = 5;
inline constexpr int kPrintButton = 6;

}  // namespace tallybird::ui
