// SPDX-License-Identifier: MIT
#include "core/page_split.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support/core.h"

namespace tallybird {
namespace {

// Checks how splitOverlong spreads a text too long for one page over new pages to the right of the
// current one. openPages builds a state of short, counted pages, a test splits a sample into it,
// and textsFromLeft reads the result in screen order. Slots run from right to left, so new pages
// take lower slots than the piece before them.
constexpr StatsRow kCounted{3, 3, 0, 0, 1, 1};

// `count` pages, each of three letters and counted, with page number `current` on screen.
EditorState openPages(int count, int current) {
  EditorState s;
  s.tabLast = static_cast<std::int16_t>(count - 1);
  s.tabCount = static_cast<std::int16_t>(count);
  // Turns a page number into its slot: page 2 of 3 is slot 1.
  s.tabCurrent = static_cast<std::int16_t>(count - current);
  for (int slot = 0; slot < count; ++slot) {
    s.pageText[slot] = u"abc";
    s.pageStats[slot] = kCounted;
  }
  return s;
}

std::vector<std::u16string> textsFromLeft(const EditorState& s) {
  std::vector<std::u16string> texts;
  for (int slot = s.tabLast; slot >= 0; --slot) texts.push_back(s.pageText[slot]);
  return texts;
}

// A text whose every stretch of a thousand characters is told apart by its letter.
std::u16string sample(std::size_t length) {
  std::u16string text(length, u' ');
  // The letters repeat after 26000 characters, so in a text of 25000 no two stretches look alike
  // and a piece out of place shows.
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char16_t>(u'a' + (i / 1000) % 26);
  return text;
}

TEST(SplitOverlongShould, fillNewPagesRightOfTheCurrentOneAndLeaveTheLastPieceOnScreen) {
  // The cuts expected below are written for pages of 10000 characters.
  if (!testing::kExamplePageSize) GTEST_SKIP() << testing::kOtherPageSize;
  EditorState s = openPages(3, 2);
  const std::u16string text = sample(25000);

  const PageSplit split = splitOverlong(s, text);

  // 25000 characters make pieces of 10000, 10000 and 5000. The first replaces page 2 and the
  // others open two pages, so three pages become five and the old page 3 becomes page 5.
  const std::vector<std::u16string> expected{u"abc", text.substr(0, 10000),
                                             text.substr(10000, 10000), text.substr(20000), u"abc"};
  EXPECT_EQ(textsFromLeft(s), expected);
  EXPECT_EQ(s.tabLast, 4);
  EXPECT_EQ(s.tabCount, 5);
  EXPECT_EQ(s.tabLast - s.tabCurrent + 1, 4);
  EXPECT_EQ(split.shown, text.substr(20000));
  EXPECT_EQ(s.overflowText, split.shown);
  EXPECT_FALSE(split.limitReached);
  EXPECT_EQ(split.caption, std::nullopt);
  // The first piece keeps the old page's counts; the new pages are not counted yet.
  EXPECT_EQ(s.pageStats[3], kCounted);
  EXPECT_EQ(s.pageStats[2], StatsRow{});
  EXPECT_EQ(s.pageStats[1], StatsRow{});
}

TEST(SplitOverlongShould, fillWhatTheNineSlotsTakeAndDropTheRest) {
  if (!testing::kExamplePageSize) GTEST_SKIP() << testing::kOtherPageSize;
  // With eight of nine slots in use, one more page can open: 20000 characters fit and the last
  // 5000 are dropped.
  EditorState s = openPages(8, 8);
  const std::u16string text = sample(25000);

  const PageSplit split = splitOverlong(s, text);

  EXPECT_TRUE(split.limitReached);
  EXPECT_EQ(s.tabLast, 8);
  EXPECT_EQ(s.pageText[1], text.substr(0, 10000));
  EXPECT_EQ(s.pageText[0], text.substr(10000, 10000));
  EXPECT_EQ(split.shown, s.pageText[0]);
}

TEST(SplitOverlongShould, keepASurrogatePairTogetherByEndingThePageOneUnitEarlier) {
  EditorState s = openPages(1, 1);
  const std::u16string emoji = u"\U0001F600";
  // The first emoji's high surrogate would be the last unit the page has room for, with its low
  // half on the next page.
  const std::u16string text = std::u16string(kPageLimit - 1, u'x') + emoji + emoji;

  const PageSplit split = splitOverlong(s, text);

  EXPECT_EQ(s.pageText[1], std::u16string(kPageLimit - 1, u'x'));
  EXPECT_EQ(split.shown, emoji + emoji);
}

TEST(SplitOverlongShould, nameTheWindowAfterTheFirstPieceOnlyFromThePageCaptionedOne) {
  // The factor is a std::size_t so that the product is computed in that type.
  const std::u16string text = u"Primera palabra " + sample(std::size_t{2} * kPageLimit);
  EditorState first = openPages(2, 1);
  // The name comes from the first piece, although the last one is left on screen.
  EXPECT_EQ(splitOverlong(first, text).caption, u"Tallybird | Primera");
  EditorState second = openPages(2, 2);
  EXPECT_EQ(splitOverlong(second, text).caption, std::nullopt);
}

}  // namespace
}  // namespace tallybird
