// SPDX-License-Identifier: MIT
#include "core/counter_texts.h"

#include <gtest/gtest.h>

#include "core/counting.h"
#include "test_support/core.h"

namespace tallybird {
namespace {

using testing::FixedLocale;

// Checks the texts and the colour that counting leaves in the view, mostly against exact strings.
// A test fills page texts by slot in a Window, sets which slots are open and current, runs uContar
// through count(), then reads the view and the state. Slots run from right to left: slot 0 is the
// right-most tab, and a page's number is tabLast - slot + 1. The totals come from stored rows, so
// a page has to be counted before it can add to them.
TEST(CounterColourShould, turnPaleYellowAboveTwoThousandCharacters) {
  EXPECT_EQ(counterColourFor(0), (Rgb{250, 250, 250}));
  EXPECT_EQ(counterColourFor(2000), (Rgb{250, 250, 250}));
  EXPECT_EQ(counterColourFor(2001), (Rgb{250, 250, 150}));
}

// One window, counted as the load and the recount timer would count it.
struct Window {
  explicit Window(std::u16string separator = u",") : locale(std::move(separator)) {}
  // `page` is a slot, not a page number: with tabLast at 1, count(0) counts page 2.
  void count(std::int16_t page) { uContar(state, view, page, locale); }

  FixedLocale locale;
  EditorState state;
  CounterView view;
};

TEST(CounterTextsShould, describeAFreshWindow) {
  Window w;
  // An empty page still has one line, because lines are the carriage returns plus one. That makes
  // RENGLÓN singular here while the zero counts take the plural.
  w.count(0);
  EXPECT_EQ(w.view.signToolTip[0],
            u"  PÁGINA 1  |  0  CARACTERES  |  0  LETRAS  |  0  NÚMEROS  |  0  ESPACIOS  |  0  "
            u"PALABRAS  |  1  RENGLÓN  ");
  EXPECT_EQ(
      w.view.contToolTip[0],
      u"  TOTAL  |  0  CARACTER(ES)  |  0  LETRA(S)  |  0  NÚMERO(S)  |  0  ESPACIO(S)  |  0  "
      u"PALABRA(S)  |  1  RENGLÓN(ES)  ");
  EXPECT_EQ(w.view.signCaption[5], u"  RENGLÓN");
  EXPECT_EQ(w.view.signCaption[0], u"  CARACTERES");
  EXPECT_EQ(w.state.pagesCounted, 1);
}

TEST(CounterTextsShould, matchTheOnePageExample) {
  Window w;
  // The 20 characters are 9 before the line break, 2 for the break and 9 after it. The 7 letters
  // are A, ñ, o, Q, u, d and a: ñ counts, é and í do not. Punctuation stays with its word, so
  // 2024: and ¡Qué are words.
  w.state.pageText[0] = u"Año 2024:\r\n¡Qué día!";
  w.count(0);

  EXPECT_EQ(w.view.contCaption,
            (std::array<std::u16string, 6>{u"20", u"7", u"4", u"2", u"4", u"2"}));
  EXPECT_EQ(w.view.signCaption,
            (std::array<std::u16string, 6>{u"  CARACTERES", u"  LETRAS", u"  NÚMEROS",
                                           u"  ESPACIOS", u"  PALABRAS", u"  RENGLONES"}));
  EXPECT_EQ(w.view.counterColour, (Rgb{250, 250, 250}));
  const std::u16string signTip =
      u"  PÁGINA 1  |  20  CARACTERES  |  7  LETRAS  |  4  NÚMEROS  |  2  ESPACIOS  |  4  "
      u"PALABRAS  |  2  RENGLONES  ";
  const std::u16string totalsTip =
      u"  TOTAL  |  20  CARACTER(ES)  |  7  LETRA(S)  |  4  NÚMERO(S)  |  2  ESPACIO(S)  |  4  "
      u"PALABRA(S)  |  2  RENGLÓN(ES)  ";
  // The six counters share one tooltip text, whichever kind the pointer is over.
  for (int k = 0; k < kCountKinds; ++k) {
    EXPECT_EQ(w.view.signToolTip[k], signTip) << "kind " << k;
    EXPECT_EQ(w.view.contToolTip[k], totalsTip) << "kind " << k;
  }
  EXPECT_EQ(w.state.pagesCounted, 1);
}

std::u16string abBlankTimes400() {
  std::u16string s;
  // Gives 1200 characters, 800 letters, 400 blanks and 400 words; the blank at the end starts no
  // further word.
  for (int i = 0; i < 400; ++i) s += u"ab ";
  return s;
}

TEST(CounterTextsShould, matchTheTwoPageExample) {
  Window w;
  w.state.tabLast = 1;
  w.state.tabCurrent = 0;  // the right-most tab, captioned 2
  w.state.pageText[0] = u"Hola";
  w.state.pageText[1] = abBlankTimes400();
  w.count(1);
  // The current page is counted last, when the row of slot 1 is already stored, so the totals
  // built here cover both pages.
  w.count(0);

  EXPECT_EQ(w.state.pageStats[1], (StatsRow{1200, 800, 0, 400, 400, 1}));
  EXPECT_EQ(w.view.signCaption,
            (std::array<std::u16string, 6>{u"  CARACTERES", u"  LETRAS", u"  NÚMEROS",
                                           u"  ESPACIOS", u"  PALABRA", u"  RENGLÓN"}));
  EXPECT_EQ(w.view.signToolTip[3],
            u"  PÁGINA 2  |  4  CARACTERES  |  4  LETRAS  |  0  NÚMEROS  |  0  ESPACIOS  |  1  "
            u"PALABRA  |  1  RENGLÓN  ");
  // Sums of both rows: 1200 + 4 characters, 800 + 4 letters, 400 + 1 words and 1 + 1 lines.
  EXPECT_EQ(w.view.contToolTip[3],
            u"  TOTAL  |  1,204  CARACTER(ES)  |  804  LETRA(S)  |  0  NÚMERO(S)  |  400  "
            u"ESPACIO(S)  |  401  PALABRA(S)  |  2  RENGLÓN(ES)  ");
  EXPECT_EQ(w.state.pagesCounted, 2);
}

TEST(CounterTextsShould, joinTotalsWithAFullStopSeparator) {
  Window w(u".");
  w.state.tabLast = 1;
  w.state.pageText[0] = std::u16string(10000, u'x');
  w.state.pageText[1] = std::u16string(2500, u'x');
  w.count(1);
  w.count(0);
  EXPECT_EQ(w.view.contCaption[0], u"10.000");
  EXPECT_EQ(w.view.signCaption[0], u"  CARACTERES");
  // The first 28 units reach just past the sum, 10000 + 2500, which takes the same separator as
  // the caption.
  EXPECT_EQ(w.view.contToolTip[0].substr(0, 28), u"  TOTAL  |  12.500  CARACTER");
}

TEST(CounterTextsShould, sumNineFullPagesBeyondTheRangeOfACell) {
  Window w;
  w.state.tabLast = 8;
  for (auto& text : w.state.pageText) text = std::u16string(10000, u'x');
  for (std::int16_t p = 0; p <= 8; ++p) w.count(p);
  // 9 x 10000 is 90000, more than the 32767 a signed 16-bit number holds, so the total has to be
  // added up in a wider type.
  EXPECT_EQ(w.view.contToolTip[0].substr(0, 20), u"  TOTAL  |  90,000  ");
  EXPECT_EQ(w.state.pagesCounted, 9);
}

TEST(CounterTextsShould, nameSingularsForCountsOfOne) {
  Window w;
  w.state.pageText[0] = u"a";
  w.count(0);
  EXPECT_EQ(w.view.signCaption[0], u"  CARACTER");
  EXPECT_EQ(w.view.signCaption[1], u"  LETRA");
  // Zero takes the plural; the singular is for exactly one.
  EXPECT_EQ(w.view.signCaption[2], u"  NÚMEROS");
  EXPECT_EQ(w.view.signCaption[4], u"  PALABRA");
  w.state.pageText[0] = u"1 ";
  w.count(0);
  EXPECT_EQ(w.view.signCaption[2], u"  NÚMERO");
  EXPECT_EQ(w.view.signCaption[3], u"  ESPACIO");
}

TEST(CounterTextsShould, leaveAnUncountedSlotOutOfTheTotals) {
  Window w;
  w.state.tabLast = 1;
  w.state.pageText[0] = u"uno";
  w.state.pageText[1] = u"dos";  // not counted yet: its row is zero
  w.count(0);
  // A counted row has at least one line, even for an empty page, so an all-zero row marks a page
  // not yet counted.
  EXPECT_EQ(w.state.pagesCounted, 1);
  EXPECT_EQ(w.view.contToolTip[0].substr(0, 16), u"  TOTAL  |  3  C");
}

TEST(CounterTextsShould, followTheCountedPageWithTheColour) {
  Window w;
  w.state.tabLast = 1;
  w.state.pageText[1] = std::u16string(2001, u'x');
  w.count(0);
  // Slot 0 stays current, yet the colour changes: it belongs to the page counted last, unlike the
  // captions.
  w.count(1);
  EXPECT_EQ(w.view.counterColour, (Rgb{250, 250, 150}));
  w.count(0);
  EXPECT_EQ(w.view.counterColour, (Rgb{250, 250, 250}));
}

}  // namespace
}  // namespace tallybird
