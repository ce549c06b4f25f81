// SPDX-License-Identifier: MIT
// The table of pages and their counts that every way of counting is held to.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/editor_state.h"

namespace tallybird::testing {

// One page and the row expected for it, whose cells follow the order of definedCount: characters,
// letters, digits, blanks, words, lines.
struct CountCase {
  const char* name;
  std::u16string text;
  StatsRow row;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in CountCase's namespace;
// failures then show the case's name.
inline void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

// Zero or fewer times gives an empty string.
inline std::u16string repeat(std::u16string_view piece, int times) {
  std::u16string s;
  for (int i = 0; i < times; ++i) s.append(piece);
  return s;
}

// Pages and their rows under testing::FixedLocale.
inline const std::vector<CountCase>& pageCountCases() {
  // Built on the first call and shared afterwards. Words follow definedWords, which counts the
  // first item even when it is empty: "\r\nhola" becomes a blank and "hola", so items "" and
  // "hola" make 2 words. Lines are the CRs plus one, paired with an LF or not: "a\r\r\nb" has 3,
  // while a lone LF adds none. Only A to Z and Ñ count as letters once upper-cased, so "Año
  // 2024:\r\n¡Qué día!" has 7, é and í left out.
  static const std::vector<CountCase> cases{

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
      CountCase{"dotlessIUpperCasesToALetter", u"\u0131", {1, 1, 0, 0, 1, 1}}};
  return cases;
}

}  // namespace tallybird::testing
