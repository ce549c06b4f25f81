// SPDX-License-Identifier: MIT
#include "core/text_figures.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "test_support/count_paths.h"
#include "test_support/seed.h"

namespace tallybird {
namespace {

// The expected figures are written in the order of the members of TextFigures, so {6, 2} is six
// inked units in two paragraphs.
struct FiguresCase {
  const char* name;
  std::u16string text;
  TextFigures figures;  // inked, paragraphs
};

void PrintTo(const FiguresCase& c, std::ostream* os) { *os << c.name; }

class FigureTextShould : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(FigureTextShould, countInkedUnitsAndParagraphs) {
  // No path is given here, so these cases run on the fastest one available; the random test below
  // takes the paths one by one.
  EXPECT_EQ(figureText(GetParam().text), GetParam().figures);
}

std::u16string repeat(std::u16string_view piece, int times) {
  std::u16string s;
  for (int i = 0; i < times; ++i) s.append(piece);
  return s;
}

// In inkOnlyBeforeAGroupEnd the x is bit 63 of the first group, the second group is all blanks and
// the CR opens the third, so the open line's ink must be carried across a whole group. In
// crAtTheLastBitOfAGroup the next line starts at 64, beyond the word, where a shift by that amount
// would be undefined.
INSTANTIATE_TEST_SUITE_P(
    Texts, FigureTextShould,
    ::testing::Values(
        FiguresCase{"empty", u"", {0, 0}}, FiguresCase{"blanksOnly", u" \t  ", {0, 0}},
        FiguresCase{"oneWord", u"Hola", {4, 1}},
        FiguresCase{"accentsAndPunctuation", u"¡Qué día!", {8, 1}},
        FiguresCase{"noBreakSpaceIsInked", u"a\u00A0b", {3, 1}},
        FiguresCase{"blankLinesAreNoParagraphs", u"uno\r\n\r\n \t\r\ndos\r\n", {6, 2}},
        FiguresCase{"lineStartingWithBlanks", u"  \tuno", {3, 1}},
        FiguresCase{"loneLineFeedDoesNotCut", u"uno\ndos", {6, 1}},
        FiguresCase{"loneCarriageReturnCuts", u"uno\rdos", {6, 2}},
        FiguresCase{"surrogatePairIsTwoUnits", u"\U0001F600", {2, 1}},
        FiguresCase{"breaksOnly", repeat(u"\r\n", 5000), {0, 0}},
        // Lines of 70 units cross the groups of 64 at every place.
        FiguresCase{"linesAcrossGroups", repeat(repeat(u"x", 68) + u"\r\n", 100), {6800, 100}},
        FiguresCase{
            "inkOnlyBeforeAGroupEnd", repeat(u" ", 63) + u"x" + repeat(u" ", 64) + u"\r", {1, 1}},
        FiguresCase{"crAtTheLastBitOfAGroup", repeat(u"y", 63) + u"\r" + u"z", {64, 2}}),
    [](const auto& info) { return info.param.name; });

// Each unit and each line by the definitions, one at a time.
TextFigures figuresAsDefined(std::u16string_view text) {
  // Deliberately free of groups and masks, so that it shares no code with the paths it is compared
  // with.
  TextFigures f;
  bool lineInked = false;
  for (char16_t c : text) {
    // An LF is no ink but doesn't end a line either; only a CR does, so "uno\ndos" is one
    // paragraph.
    const bool blank = c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
    if (!blank) ++f.inked;
    if (c == u'\r') {
      // The bool adds 0 or 1, so a line of blanks alone adds nothing.
      f.paragraphs += lineInked;
      lineInked = false;
    } else {
      lineInked = lineInked || !blank;
    }
  }
  f.paragraphs += lineInked;  // the last line
  return f;
}

// Inside this namespace `testing` is the project's own test support; GoogleTest's has to be
// written `::testing`.
class FigureTextOnEveryPathShould : public testing::OnEveryCountPath {};

TEST_P(FigureTextOnEveryPathShould, equalTheDefinitionsOnRandomTexts) {
  std::mt19937 random(testing::testSeed(2027));
  // With units whose low byte is a blank or a break, which only their high byte tells apart.
  const std::u16string alphabet = u" \t\r\n\r\nab\u00A0\u0120\u8020\uFF0D\u010A";
  // Up to 300 units give texts from empty to five groups of 64, most with a last group that is
  // only partly filled.
  for (int round = 0; round < 500; ++round) {
    // The parentheses matter: braces would take the length and the blank as a list of two units.
    // The blanks are only filler, overwritten below.
    std::u16string text(std::uniform_int_distribution<int>(0, 300)(random), u' ');
    for (char16_t& c : text) {
      // Both ends of the distribution are included, hence the size less one.
      c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    }
    ASSERT_EQ(figureText(text, GetParam()), figuresAsDefined(text)) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, FigureTextOnEveryPathShould,
                         ::testing::ValuesIn(testing::kCountPaths), testing::countPathName);

// The duration is written as minutes, then seconds.
struct DurationCase {
  std::uint64_t words;
  int perMinute;
  Duration duration;
};

class DurationOfShould : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationOfShould, roundToTheNearestSecond) {
  // Half the divisor is added before the division. For 433 words at 130 that is (25980 + 65) / 130
  // = 200 seconds, or 3:20; for 199 words at 200 it is 12040 / 200 = 60, which must come out as
  // 1:00 and not 0:60.
  EXPECT_EQ(durationOf(GetParam().words, GetParam().perMinute), GetParam().duration);
}

INSTANTIATE_TEST_SUITE_P(Words, DurationOfShould,
                         ::testing::Values(DurationCase{0, 200, {0, 0}},
                                           DurationCase{1, 200, {0, 0}},    // 0.3 s
                                           DurationCase{2, 200, {0, 1}},    // 0.6 s
                                           DurationCase{199, 200, {1, 0}},  // 59.7 s
                                           DurationCase{200, 200, {1, 0}},
                                           DurationCase{667, 200, {3, 20}},  // 200.1 s
                                           DurationCase{433, 130, {3, 20}},  // 199.8 s
                                           DurationCase{45000, 130, {346, 9}}));

}  // namespace
}  // namespace tallybird
