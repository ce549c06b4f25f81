// SPDX-License-Identifier: MIT
// The page split, on any text longer than a page set into any open page with any number of
// pages open (the page, the pages and the text all come from the input):
//  - the pieces go to that page, which keeps its number, and to new pages right of it, the last
//    piece staying current and on screen; pages left of it keep their numbers, pages right of
//    it are numbered past the new ones; each page keeps its counts, the new ones are uncounted;
//  - each piece holds at most a page and is as full as it can be without parting a surrogate
//    pair; joined, the pieces are the text, minus the rest when the nine pages are full, and
//    only then is the limit message due;
//  - the window's caption follows the first piece exactly when the page was the one
//    captioned "1", and the document name is the first piece's.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/doc_name.h"
#include "core/page_split.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_text.h"

namespace {

using tallybird::EditorState;
using tallybird::kPageLimit;
using tallybird::kPageSlots;
using tallybird::StatsRow;
using tallybird::fuzzing::require;

constexpr int kMostPages = kPageSlots + 1;  // pages' worth of text: more than nine pages take
constexpr int kNearCut = 3;                 // units either side of a multiple of a page
constexpr std::size_t kPattern = 4096;      // units of the stretch the text repeats

bool isHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Whether a page may end before `at`: no surrogate pair of `text` lies across it.
bool mayEndAt(std::u16string_view text, std::size_t at) {
  return at == 0 || at >= text.size() || !(isHigh(text[at - 1]) && isLow(text[at]));
}

// `pattern` over and over, `length` units long.
std::u16string repeated(std::u16string_view pattern, std::size_t length) {
  std::u16string text(pattern.empty() ? u"x" : pattern);
  while (text.size() < length) text += text;
  text.resize(length);
  return text;
}

// Whether `a` and `b` hold the same units; compared as memory, which the fuzzer's coverage
// does not trace unit by unit.
bool same(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

// The text and counts of the page that was number `number` before the split, each its own.
std::u16string pageMark(int number) { return u"p" + std::u16string(1, u'0' + number); }
StatsRow countsMark(int number) {
  const auto n = static_cast<std::int16_t>(number);
  return {n, n, 0, 0, 1, 1};
}

// The slot of the page numbered `number` (from the left) while `open` pages are open.
int slotOf(int open, int number) { return open - number; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int open = in.ConsumeIntegralInRange(1, kPageSlots);
  const int number = in.ConsumeIntegralInRange(1, open);  // of the page the text is set into
  // A split goes wrong where the text ends near a multiple of a page: one length in two lies
  // within a few units of one.
  const int pages = in.ConsumeIntegralInRange(1, kMostPages);
  const int past = in.ConsumeBool() ? in.ConsumeIntegralInRange(-kNearCut, kNearCut)
                                    : in.ConsumeIntegralInRange(1, kPageLimit - 1);
  const auto length = static_cast<std::size_t>(std::max(kPageLimit + 1, pages * kPageLimit + past));
  const std::vector<std::uint8_t> rest = in.ConsumeRemainingBytes<std::uint8_t>();
  const std::u16string text =
      repeated(tallybird::fuzzing::textFromBytes(rest.data(), rest.size(), kPattern), length);

  EditorState s;
  s.tabLast = static_cast<std::int16_t>(open - 1);
  s.tabCount = static_cast<std::int16_t>(open);
  s.tabCurrent = static_cast<std::int16_t>(slotOf(open, number));
  s.docName = u"antes";
  for (int n = 1; n <= open; ++n) {
    s.pageText[slotOf(open, n)] = pageMark(n);
    s.pageStats[slotOf(open, n)] = countsMark(n);
  }

  const tallybird::PageSplit split = tallybird::splitOverlong(s, text);

  const int nowOpen = s.tabLast + 1;
  const int pieces = nowOpen - open + 1;
  require(nowOpen <= kPageSlots && pieces >= 1, "pages opened beyond the nine slots");
  require(s.tabCount == nowOpen, "tabCount is not the number of open pages");
  require(s.tabCurrent == slotOf(nowOpen, number + pieces - 1),
          "the current page is not the last piece's");
  for (int n = 1; n < number; ++n) {
    require(s.pageText[slotOf(nowOpen, n)] == pageMark(n) &&
                s.pageStats[slotOf(nowOpen, n)] == countsMark(n),
            "a page left of the split page moved or changed");
  }
  for (int n = number + 1; n <= open; ++n) {
    const int now = slotOf(nowOpen, n + pieces - 1);
    require(s.pageText[now] == pageMark(n) && s.pageStats[now] == countsMark(n),
            "a page right of the split page is not numbered past the new pages");
  }

  std::size_t placed = 0;
  for (int j = 0; j < pieces; ++j) {
    const std::size_t at = static_cast<std::size_t>(slotOf(nowOpen, number + j));
    const std::u16string& piece = s.pageText[at];
    require(!piece.empty() && piece.size() <= kPageLimit, "a piece is empty or over a page");
    require(same(std::u16string_view(text).substr(placed, piece.size()), piece),
            "the pieces joined are not the text");
    placed += piece.size();
    require(mayEndAt(text, placed), "a piece ends inside a surrogate pair");
    const bool lastPlaced = j == pieces - 1 && !split.limitReached;
    require(lastPlaced || piece.size() == kPageLimit ||
                (piece.size() == kPageLimit - 1 && !mayEndAt(text, placed + 1)),
            "a piece is not as full as a page allows");
    require(s.pageStats[at] == (j == 0 ? countsMark(number) : StatsRow{}),
            "the first piece lost the page's counts, or a new page is counted");
  }
  require(
      split.limitReached ? nowOpen == kPageSlots && placed < text.size() : placed == text.size(),
      "text dropped though a slot is free, or all placed and the limit message due");
  require(same(split.shown, s.pageText[s.tabCurrent]) && same(s.overflowText, split.shown),
          "the text box does not get the current page");

  EditorState firstPiece;  // only the document name it derives is compared, not its caption
  static_cast<void>(tallybird::eTitle(firstPiece, s.pageText[slotOf(nowOpen, number)]));
  require(s.docName == firstPiece.docName, "the document name is not the first piece's");
  require(split.caption.has_value() == (number == 1), "the caption changed on another page");
  require(!split.caption || *split.caption == std::u16string(tallybird::kCaptionPrefix) + s.docName,
          "the caption is not the document name's");
  return 0;
}
