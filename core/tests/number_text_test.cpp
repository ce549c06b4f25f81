// SPDX-License-Identifier: MIT
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace tallybird {
namespace {

// Checks that numberText puts the given separator between groups of three digits, from the right,
// through a table of numbers, separators and expected texts.
struct NumberCase {
  std::int32_t n;
  std::u16string separator;
  std::u16string text;
};

// Prints the number alone, so cases that differ just in their separator look alike in the
// parameter output.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.n; }

class NumberTextShould : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextShould, groupThousandsWithTheUsersSeparator) {
  EXPECT_EQ(numberText(GetParam().n, GetParam().separator), GetParam().text);
}

// 999 and 1000 lie on either side of the first separator, and 1234567 needs two.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberTextShould,
    ::testing::Values(NumberCase{0, u",", u"0"}, NumberCase{7, u",", u"7"},
                      NumberCase{999, u",", u"999"}, NumberCase{1000, u",", u"1,000"},
                      NumberCase{10000, u",", u"10,000"}, NumberCase{12345, u",", u"12,345"},
                      NumberCase{90000, u",", u"90,000"}, NumberCase{1234567, u",", u"1,234,567"},
                      NumberCase{1000, u".", u"1.000"}, NumberCase{12345, u".", u"12.345"},
                      NumberCase{90000, u".", u"90.000"},
                      NumberCase{90000, u"\u00A0", u"90\u00A0000"}));

}  // namespace
}  // namespace tallybird
