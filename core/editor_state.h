// The record each editor window owns: its nine pages, their statistics and the flags through
// which the window's handlers talk to each other; and the counter texts the window shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tallybird {

inline constexpr int kPageSlots = 9;
inline constexpr int kLastSlot = kPageSlots - 1;
inline constexpr int kCountKinds = 6;
inline constexpr int kPageLimit = 10000;  // characters (16-bit units) a page may hold

// The six counts, in the order they take everywhere: table columns, labels, tooltips.
enum class CountKind : int { Characters = 0, Letters, Digits, Spaces, Words, Lines };

// A colour as an RGB triple of 0..255.
struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

// One page's six counts, indexed by CountKind.
using StatsRow = std::array<std::int16_t, kCountKinds>;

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

  bool saveOverwrite = false;
  bool saveExists = false;
  bool autoSave = false;
  bool ctrlPending = false;

  std::u16string docName;       // document name derived from the page on screen
  std::u16string docFile;       // docName made safe for a file name
  std::u16string lastSaved;     // docFile of this window's last successful save
  std::u16string overflowText;  // text still to be placed while an overlong page is split

  std::array<std::u16string, kPageSlots> pageText;
};

// What the counters bar shows: written by the counting, shown by the window.
struct CounterView {
  std::array<std::u16string, kCountKinds> contCaption{u"0", u"0", u"0", u"0", u"0", u"1"};
  std::array<std::u16string, kCountKinds> signCaption{u"  CARACTERES", u"  LETRAS",   u"  NÚMEROS",
                                                      u"  ESPACIOS",   u"  PALABRAS", u"  RENGLÓN"};
  std::array<std::u16string, kCountKinds> contToolTip;  // totals over all pages
  std::array<std::u16string, kCountKinds> signToolTip;  // the six counts of the current page
  Rgb counterColour{224, 224, 224};
  bool countingVisible = false;
};

}  // namespace tallybird
