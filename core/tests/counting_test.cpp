// SPDX-License-Identifier: MIT
#include "core/counting.h"

#include <gtest/gtest.h>

#include <random>

#include "core/text_tally.h"

#include "test_support/core.h"
#include "test_support/count_cases.h"
#include "test_support/count_definition.h"
#include "test_support/count_paths.h"
#include "test_support/seed.h"

namespace tallybird {
namespace {

using testing::CountCase;
using testing::FixedLocale;

class CountTextShould : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountTextShould, giveTheRowOfThePage) {
  // Texts longer than the build's page limit are left out; the longest cases here have 10000
  // units.
  if (GetParam().text.size() > kPageLimit) GTEST_SKIP() << testing::kOtherPageSize;
  const FixedLocale locale;
  EXPECT_EQ(countText(GetParam().text, locale), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(PageTable, CountTextShould, ::testing::ValuesIn(testing::pageCountCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CountTextShould, countWordsAsCuttingIntoItemsDoes) {
  const FixedLocale locale;
  // The blank is listed twice and so drawn twice as often, which gives more runs of blanks and
  // more blanks at the ends.
  const std::u16string alphabet = u"  \r\n\ta\u00A0,";
  std::mt19937 random(tallybird::testing::testSeed(20261222));
  for (int round = 0; round < 20000; ++round) {
    // At most 11 units, so that leading, trailing and adjoining separators, where the word rule is
    // delicate, turn up often.
    std::u16string text(random() % 12, u' ');
    for (char16_t& c : text) c = alphabet[random() % alphabet.size()];
    ASSERT_EQ(countText(text, locale)[static_cast<int>(CountKind::Words)],
              testing::definedWords(text))
        << "round " << round;
  }
}

// The six counts exactly as defined, one unit at a time: the first class each upper-cased unit
// passes, and the words by cutting into items.
TallyCounts definedCounts(const std::u16string& text, const TextLocale& locale) {
  TallyCounts c{};
  const auto add = [&c](CountKind kind) { ++c[static_cast<int>(kind)]; };
  for (char16_t unit : text) {
    const char16_t u = locale.upper(unit);
    // Upper-casing comes first, so ñ arrives as Ñ, the one letter accepted outside A to Z;
    // accented vowels fall through to no class.
    if ((u >= u'A' && u <= u'Z') || u == u'\u00D1') {
      add(CountKind::Letters);
    } else if (u >= u'0' && u <= u'9') {
      add(CountKind::Digits);
    } else if (u == u' ') {
      add(CountKind::Spaces);
    } else if (u == u'\r') {
      add(CountKind::Lines);
    }
  }
  // The last line has no carriage return of its own, and an empty text has one line.
  add(CountKind::Lines);
  c[static_cast<int>(CountKind::Characters)] = text.size();
  c[static_cast<int>(CountKind::Words)] = static_cast<std::uint64_t>(testing::definedWords(text));
  return c;
}

// Mostly plain ASCII words and line breaks, or any unit the classes or the packing to bytes
// treat apart: Ñ and ñ, ı and ſ beyond Latin-1, U+00FF, units from 0x8000, NUL, emoji.
std::u16string randomText(std::mt19937& random) {
  static const std::u16string prose = u"holamundo  HOLA 2024 \r\n\r\n\r\n,.";
  // The s suffix keeps the whole literal: a plain one would end at its NUL.
  using namespace std::string_literals;
  static const std::u16string wild =
      u" \r\n\ta1Z\u00D1\u00F1\u00E1\u0131\u017F\u00FF\u00A0\u2014\U0001F600\xD83D\u8000\uFFFF"
      u"\u0100\u0120\u0000\u0080"s;
  const std::u16string& alphabet = random() % 2 == 0 ? prose : wild;
  std::u16string text(random() % 700, u' ');
  for (char16_t& c : text) c = alphabet[random() % alphabet.size()];
  return text;
}

// `text` fed to a tally in a few chunks cut at random places.
TallyCounts countInChunks(const std::u16string& text, const TextLocale& locale, CountPath path,
                          std::mt19937& random) {
  TextTally tally(locale, path);
  std::size_t at = 0;
  // An empty text is never fed at all; the tally then has to report no words and one line by
  // itself.
  while (at < text.size()) {
    // Half of the chunks have 0 to 3 units, which often parts a CR from its LF and leaves it to
    // the carried state to join them. The others may take in the whole text.
    const std::size_t size = random() % 2 == 0 ? random() % 4 : random() % (text.size() + 1);
    tally.feed(std::u16string_view(text).substr(at, size));
    // May step past the end, since substr shortens the last chunk; the loop ends either way.
    at += size;
  }
  return tally.counts();
}

// Upper-cases as the test locale does, and strips the accents of á, é, í, ó, ú: too many
// letters outside ASCII for the vector paths, which must then leave it to the scalar one.
class AccentStrippingLocale : public FixedLocale {
 public:
  char16_t upper(char16_t c) const override {
    static const std::u16string accented = u"\u00E1\u00E9\u00ED\u00F3\u00FA";
    // The position in `accented` is also the position in "AEIOU", so the two strings must keep the
    // same order.
    const std::size_t at = accented.find(c);
    return at == std::u16string::npos ? FixedLocale::upper(c) : u"AEIOU"[at];
  }
};

class TextTallyShould : public testing::OnEveryCountPath {};

TEST_P(TextTallyShould, countAsTheDefinitionsDoWhereverTheChunksAreCut) {
  const FixedLocale locale;
  const AccentStrippingLocale stripping;
  // A locale that is not vectorReady is counted by the scalar scan whatever path is asked for.
  // These two checks make sure that the vector paths really run with the first locale and that the
  // fallback is taken with the second.
  ASSERT_TRUE(locale.unitClasses().vectorReady);
  ASSERT_FALSE(stripping.unitClasses().vectorReady);
  const unsigned seed = tallybird::testing::testSeed(20270112);
  std::mt19937 random(seed);
  for (int round = 0; round < 3000; ++round) {
    const std::u16string text = randomText(random);
    // Every fifth round takes the locale that forces the scalar fallback, the others the plain
    // one.
    const TextLocale& with = round % 5 == 0 ? static_cast<const TextLocale&>(stripping) : locale;
    const TallyCounts defined = definedCounts(text, with);
    ASSERT_EQ(countInChunks(text, with, GetParam(), random), defined)
        << "seed " << seed << ", round " << round;
  }
}

TEST_P(TextTallyShould, keepCountingBeyondWhatAPageHolds) {
  const FixedLocale locale;
  std::u16string chunk;
  // Each piece has 14 units, 10 letters, 2 blanks, 3 words and 1 line break. Repeated 5000 times
  // and fed 20 times, that makes 100000 pieces: 1400000 units, 300000 words and 100000 breaks plus
  // the last line. The blank ending one chunk must still part its last word from the first of the
  // next.
  for (int i = 0; i < 5000; ++i) chunk += u"uno dos\r\ntres ";
  TextTally tally(locale, GetParam());
  for (int i = 0; i < 20; ++i) tally.feed(chunk);
  EXPECT_EQ(tally.counts(), (TallyCounts{1400000, 1000000, 0, 200000, 300000, 100001}));
}

INSTANTIATE_TEST_SUITE_P(Paths, TextTallyShould, ::testing::ValuesIn(testing::kCountPaths),
                         testing::countPathName);

class UContarShould : public ::testing::Test {
 protected:
  UContarShould() {
    // Slot 1, "Hola", is page 1 and on screen; slot 0 is page 2, to its right.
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
  // Set by hand so that the last check shows uContar clearing it, also when the page counted is
  // not the current one.
  view.countingVisible = true;

  uContar(state, view, 0, locale);

  EXPECT_EQ(state.pageStats[0], (StatsRow{12, 10, 0, 2, 3, 1}));
  EXPECT_EQ(state.pageStats[1], (StatsRow{4, 4, 0, 0, 1, 1}));
  EXPECT_EQ(view.contCaption, before.contCaption);
  EXPECT_EQ(view.signCaption, before.signCaption);
  EXPECT_EQ(view.signToolTip, before.signToolTip);
  // The totals do change: from 4 characters to 4 + 12.
  EXPECT_NE(view.contToolTip, before.contToolTip);
  EXPECT_EQ(state.pagesCounted, 2);
  EXPECT_FALSE(view.countingVisible);
}

TEST_F(UContarShould, storeTheSameRowWhenCountingAnUnchangedPageTwice) {
  uContar(state, view, 1, locale);
  const EditorState once = state;
  uContar(state, view, 1, locale);
  // A second count replaces the row instead of adding to it: 4 characters, not 8.
  EXPECT_EQ(state.pageStats, once.pageStats);
}

TEST_F(UContarShould, leaveTheScratchCountersOfTheLastCount) {
  uContar(state, view, 0, locale);
  EXPECT_EQ(state.cntLetters, 10);
  EXPECT_EQ(state.cntSpaces, 2);
  // No carriage returns in the text, although the row of the same page has one line.
  EXPECT_EQ(state.cntReturns, 0);
  EXPECT_EQ(state.cntWords, 3);
}

}  // namespace
}  // namespace tallybird
