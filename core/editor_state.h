// SPDX-License-Identifier: MIT
// The record each editor window owns: its nine pages, their statistics and the flags through
// which the window's handlers talk to each other; and the counter texts the window shows.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "core/count_kinds.h"
#include "core/figures.h"

namespace tallybird {

inline constexpr int kPageSlots = 9;
inline constexpr int kLastSlot = kPageSlots - 1;

// A colour as an RGB triple of 0..255.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

// One count of one page.
using StatsCell = std::int16_t;
// A page's largest count is its lines: one more than its characters when every one is a CR.
static_assert(kPageLimit + 1 <= std::numeric_limits<StatsCell>::max(),
              "every count of a full page fits a statistics cell");

// One page's counts, indexed by CountKind.
using StatsRow = std::array<StatsCell, kCountKinds>;

struct EditorState {
  // Scratch counters of the count in progress.
  std::int16_t cntLetters = 0;
  std::int16_t cntDigits = 0;
  std::int16_t cntSpaces = 0;
  std::int16_t cntReturns = 0;
  std::int16_t cntWords = 0;

  std::int16_t tabCount = 0;      // open pages, set to tabLast + 1 before the counters bar uses it
  std::int16_t tabLast = 0;       // last open slot, 0..8
  std::int16_t tabCurrent = 0;    // slot shown in the text box, 0..tabLast
  std::int16_t mouseButton = 0;   // button of the last press on a tab or button: 1, 2 or 4
  std::int16_t tabPress = 0;      // 0 none; 1 the current tab held; 2 another tab held
  std::int16_t pagesCounted = 0;  // slots with a line count above 0, as the last totals found

  // Row p holds the counts of pageText[p] as last counted; all zero until counted.
  std::array<StatsRow, kPageSlots> pageStats{};

  bool autoSave = false;
  bool ctrlPending = false;

  std::u16string docName;       // document name derived from the page on screen
  std::u16string docFile;       // docName made safe for a file name
  std::u16string lastSaved;     // docFile of this window's last successful save
  std::u16string overflowText;  // text still to be placed while an overlong page is split

  std::array<std::u16string, kPageSlots> pageText;
};

// What the counters bar shows: written by the counting, shown by the window. It starts with
// the counts of an empty page and their names.
struct CounterView {
  CounterView() {
    for (int k = 0; k < kCountKinds; ++k) {
      contCaption[k] = kEmptyPageCount[k];
      signCaption[k] = signName(k, kEmptyPageCount[k]);
    }
  }

  std::array<std::u16string, kCountKinds> contCaption;
  std::array<std::u16string, kCountKinds> signCaption;
  std::array<std::u16string, kCountKinds> contToolTip;  // totals over all pages
  std::array<std::u16string, kCountKinds> signToolTip;  // the counts of the current page
  Rgb counterColour{224, 224, 224};
  bool countingVisible = false;
};

}  // namespace tallybird
