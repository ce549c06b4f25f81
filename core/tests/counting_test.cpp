#include "core/counting.h"

#include <gtest/gtest.h>

#include <random>

#include "fixed_locale.h"

namespace tallybird {
namespace {

using testing::FixedLocale;

struct CountCase {
  const char* name;
  std::u16string text;
  StatsRow row;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

std::u16string repeat(std::u16string_view piece, int times) {
  std::u16string s;
  for (int i = 0; i < times; ++i) s.append(piece);
  return s;
}

class CountTextShould : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountTextShould, giveTheRowOfThePage) {
  const FixedLocale locale;
  EXPECT_EQ(countText(GetParam().text, locale), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(
    PageTable, CountTextShould,
    ::testing::Values(
        CountCase{"empty", u"", {0, 0, 0, 0, 0, 1}},
        CountCase{"threeBlanks", u"   ", {3, 0, 0, 3, 0, 1}},
        CountCase{"holaMundo", u"Hola mundo", {10, 9, 0, 1, 2, 1}},
        CountCase{"threeBlanksBetween", u"hola   mundo", {12, 9, 0, 3, 2, 1}},
        CountCase{"blanksAround", u"  hola mundo  ", {14, 9, 0, 5, 2, 1}},
        CountCase{"lineBreakBetween", u"hola\r\nmundo", {11, 9, 0, 0, 2, 2}},
        CountCase{"tabBetween", u"hola\tmundo", {10, 9, 0, 0, 1, 1}},
        CountCase{"loneLineFeedBetween", u"hola\nmundo", {10, 9, 0, 0, 1, 1}},
        CountCase{"lineBreakAfter", u"hola\r\n", {6, 4, 0, 0, 1, 2}},
        CountCase{"lineBreakBefore", u"\r\nhola", {6, 4, 0, 0, 2, 2}},
        CountCase{"lineBreakAlone", u"\r\n", {2, 0, 0, 0, 1, 2}},
        CountCase{"commaJoins", u"a,b", {3, 2, 0, 0, 1, 1}},
        CountCase{"commaAndBlank", u"a, b", {4, 2, 0, 1, 2, 1}},
        CountCase{"spanishLine", u"Año 2024:\r\n¡Qué día!", {20, 7, 4, 2, 4, 2}},
        CountCase{"accentsAreNoLetters", u"ÁÉÍÓÚÜ áéíóúü ñÑ", {16, 2, 0, 2, 3, 1}},
        CountCase{"fiveThousandLineBreaks", repeat(u"\r\n", 5000), {10000, 0, 0, 0, 1, 5001}},
        CountCase{"tenThousandLetters", repeat(u"x", 10000), {10000, 10000, 0, 0, 1, 1}},
        CountCase{"loneCrIsALineButNoSeparator", u"uno\rdos", {7, 6, 0, 0, 1, 2}},
        CountCase{"crBeforeLineBreak", u"a\r\r\nb", {5, 2, 0, 0, 2, 3}},
        CountCase{"noBreakSpaceJoins", u"a\u00A0b", {3, 2, 0, 0, 1, 1}},
        CountCase{"dotlessIUpperCasesToALetter", u"\u0131", {1, 1, 0, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The words rule exactly as defined: trim the outer blanks, turn each CR LF into a blank, cut at
// every blank, and count the non-empty items after the first, plus one for a non-empty text.
int wordsByItems(std::u16string text) {
  const auto first = text.find_first_not_of(u' ');
  if (first == std::u16string::npos) return 0;
  text = text.substr(first, text.find_last_not_of(u' ') - first + 1);
  std::u16string r;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
      r += u' ';
      ++i;
    } else {
      r += text[i];
    }
  }
  int words = 1;
  std::size_t itemStart = r.find(u' ');
  while (itemStart != std::u16string::npos) {
    const std::size_t next = r.find(u' ', itemStart + 1);
    const std::size_t itemEnd = next == std::u16string::npos ? r.size() : next;
    if (itemEnd > itemStart + 1) ++words;
    itemStart = next;
  }
  return words;
}

TEST(CountTextShould, countWordsAsCuttingIntoItemsDoes) {
  const FixedLocale locale;
  const std::u16string alphabet = u"  \r\n\ta\u00A0,";
  std::mt19937 random(20261222);
  for (int round = 0; round < 20000; ++round) {
    std::u16string text(random() % 12, u' ');
    for (char16_t& c : text) c = alphabet[random() % alphabet.size()];
    ASSERT_EQ(countText(text, locale)[static_cast<int>(CountKind::Words)], wordsByItems(text))
        << "round " << round;
  }
}

class UContarShould : public ::testing::Test {
 protected:
  UContarShould() {
    state.tabLast = 1;
    state.tabCurrent = 1;
    state.pageText[0] = u"uno dos tres";
    state.pageText[1] = u"Hola";
  }
  FixedLocale locale;
  EditorState state;
  CounterView view;
};

TEST_F(UContarShould, storeTheRowAndShowTheCurrentPage) {
  uContar(state, view, 1, locale);
  EXPECT_EQ(state.pageStats[1], (StatsRow{4, 4, 0, 0, 1, 1}));
  EXPECT_EQ(view.contCaption[0], u"4");
  EXPECT_FALSE(view.countingVisible);
}

TEST_F(UContarShould, changeOnlyTheRowAndTotalsWhenCountingAnotherPage) {
  uContar(state, view, 1, locale);
  const CounterView before = view;
  view.countingVisible = true;

  uContar(state, view, 0, locale);

  EXPECT_EQ(state.pageStats[0], (StatsRow{12, 10, 0, 2, 3, 1}));
  EXPECT_EQ(state.pageStats[1], (StatsRow{4, 4, 0, 0, 1, 1}));
  EXPECT_EQ(view.contCaption, before.contCaption);
  EXPECT_EQ(view.signCaption, before.signCaption);
  EXPECT_EQ(view.signToolTip, before.signToolTip);
  EXPECT_NE(view.contToolTip, before.contToolTip);
  EXPECT_EQ(state.pagesCounted, 2);
  EXPECT_FALSE(view.countingVisible);
}

TEST_F(UContarShould, storeTheSameRowWhenCountingAnUnchangedPageTwice) {
  uContar(state, view, 1, locale);
  const EditorState once = state;
  uContar(state, view, 1, locale);
  EXPECT_EQ(state.pageStats, once.pageStats);
}

TEST_F(UContarShould, leaveTheScratchCountersOfTheLastCount) {
  uContar(state, view, 0, locale);
  EXPECT_EQ(state.cntLetters, 10);
  EXPECT_EQ(state.cntSpaces, 2);
  EXPECT_EQ(state.cntReturns, 0);
  EXPECT_EQ(state.cntWords, 3);
}

}  // namespace
}  // namespace tallybird
