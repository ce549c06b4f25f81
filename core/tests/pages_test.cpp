// SPDX-License-Identifier: MIT
#include "core/pages.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallybird {
namespace {

// A window's pages, named by their text from the left-most (page 1) to the right-most.
EditorState pagesFromLeft(const std::vector<std::u16string>& texts, int currentNumber) {
  EditorState s;
  // Needs at least one text; an empty list would give a last slot of -1.
  s.tabLast = static_cast<std::int16_t>(texts.size() - 1);
  for (std::size_t n = 0; n < texts.size(); ++n) {
    // The left-most page takes the highest slot: of three texts, the first goes to slot 2 and the
    // last to slot 0.
    const int slot = s.tabLast - static_cast<int>(n);
    s.pageText[slot] = texts[n];
    // The length in the first cell lets a test follow a row to its page, and the line count of 1
    // keeps even an empty text's row apart from a cleared one.
    s.pageStats[slot] = {static_cast<std::int16_t>(texts[n].size()), 0, 0, 0, 0, 1};
  }
  // Of five pages, page 3 is slot 4 - 2 = 2.
  s.tabCurrent = static_cast<std::int16_t>(s.tabLast - (currentNumber - 1));
  return s;
}

std::vector<std::u16string> textsFromLeft(const EditorState& s) {
  std::vector<std::u16string> texts;
  for (int slot = s.tabLast; slot >= 0; --slot) texts.push_back(s.pageText[slot]);
  return texts;
}

int currentNumber(const EditorState& s) { return s.tabLast - s.tabCurrent + 1; }

void expectSlotsAboveLastCleared(const EditorState& s) {
  for (int slot = s.tabLast + 1; slot < kPageSlots; ++slot) {
    EXPECT_TRUE(s.pageText[slot].empty()) << "slot " << slot;
    EXPECT_EQ(s.pageStats[slot], StatsRow{}) << "slot " << slot;
  }
  // pagesFromLeft does not set tabCount, so this holds after a change because insertPage or
  // deletePage brought it up to date.
  EXPECT_EQ(s.tabCount, s.tabLast + 1);
}

struct PageCase {
  const char* name;
  std::vector<std::u16string> before;
  int current;  // page number, from the left
  // Also the value the call must return; when false, the pages and the current number stay as they
  // were.
  bool changed;
  std::vector<std::u16string> after;
  int currentAfter;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class InsertPageShould : public ::testing::TestWithParam<PageCase> {};

TEST_P(InsertPageShould, openAnEmptyPageRightOfTheCurrentOne) {
  const PageCase& c = GetParam();
  EditorState s = pagesFromLeft(c.before, c.current);
  EXPECT_EQ(insertPage(s), c.changed);
  EXPECT_EQ(textsFromLeft(s), c.after);
  EXPECT_EQ(currentNumber(s), c.currentAfter);
  if (c.changed) {
    // The new page starts uncounted, with no trace of the row that was in its slot.
    EXPECT_EQ(s.pageStats[s.tabCurrent], StatsRow{});
    expectSlotsAboveLastCleared(s);
  }
}

// In the middle case page 3 is slot 2. Pages 1 to 3 each move up one slot, the new page takes slot
// 2, and pages 4 and 5 keep slots 1 and 0. With all nine slots in use the insert is refused.
INSTANTIATE_TEST_SUITE_P(
    Inserts, InsertPageShould,
    ::testing::Values(PageCase{"onePage", {u"a"}, 1, true, {u"a", u""}, 2},
                      PageCase{"atSlotZero", {u"a", u"b"}, 2, true, {u"a", u"b", u""}, 3},
                      PageCase{"inTheMiddle",
                               {u"1", u"2", u"3", u"4", u"5"},
                               3,
                               true,
                               {u"1", u"2", u"3", u"", u"4", u"5"},
                               4},
                      PageCase{"leftMost", {u"a", u"b"}, 1, true, {u"a", u"", u"b"}, 2},
                      PageCase{"atTheLimit",
                               {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"},
                               4,
                               false,
                               {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"},
                               4}),
    [](const auto& info) { return std::string(info.param.name); });

class DeletePageShould : public ::testing::TestWithParam<PageCase> {};

TEST_P(DeletePageShould, removeTheCurrentPage) {
  const PageCase& c = GetParam();
  EditorState s = pagesFromLeft(c.before, c.current);
  EXPECT_EQ(deletePage(s), c.changed);
  EXPECT_EQ(textsFromLeft(s), c.after);
  EXPECT_EQ(currentNumber(s), c.currentAfter);
  if (c.changed) expectSlotsAboveLastCleared(s);
}

// The page to the left comes on screen after a delete. The left-most has none, so its right
// neighbour becomes page 1. The only page cannot be deleted.
INSTANTIATE_TEST_SUITE_P(
    Deletes, DeletePageShould,
    ::testing::Values(PageCase{"leftMost", {u"a", u"b", u"c"}, 1, true, {u"b", u"c"}, 1},
                      PageCase{"middle", {u"a", u"b", u"c"}, 2, true, {u"a", u"c"}, 1},
                      PageCase{"rightMost", {u"a", u"b", u"c"}, 3, true, {u"a", u"b"}, 2},
                      PageCase{"onlyPage", {u"a"}, 1, false, {u"a"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PagesShould, moveTheCountsWithTheirText) {
  EditorState s = pagesFromLeft({u"uno", u"dos!"}, 1);
  // "uno" moves from slot 1 to slot 2 and the new page takes slot 1, while "dos!" stays in slot 0.
  ASSERT_TRUE(insertPage(s));
  EXPECT_EQ(s.pageStats[2][0], 3);
  EXPECT_EQ(s.pageStats[0][0], 4);
  // Removes the page just inserted, which is the current one, so "uno" and its row come back down
  // to slot 1.
  ASSERT_TRUE(deletePage(s));
  EXPECT_EQ(s.pageStats[1][0], 3);
  EXPECT_EQ(s.pageStats[0][0], 4);
}

TEST(PagesShould, numberTheTabsFromTheLeft) {
  EditorState s = pagesFromLeft({u"", u"", u"", u"", u"", u"", u"", u"", u""}, 1);
  EXPECT_EQ(tabCaption(s, 0), u"9");
  EXPECT_EQ(tabCaption(s, 8), u"1");
  // Changing tabLast alone renumbers the tabs, since a caption is tabLast - slot + 1: slot 0 goes
  // from 9 to 3.
  s.tabLast = 2;
  EXPECT_EQ(tabCaption(s, 0), u"3");
  EXPECT_TRUE(tabVisible(s, 0));
  EXPECT_TRUE(tabVisible(s, 2));
  // Slots above tabLast have no tab on screen, even though slot 3 was in use before.
  EXPECT_FALSE(tabVisible(s, 3));
  s.tabLast = 0;
  EXPECT_EQ(tabCaption(s, 0), u"1");
  EXPECT_TRUE(tabVisible(s, 0));
}

}  // namespace
}  // namespace tallybird
