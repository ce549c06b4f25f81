// SPDX-License-Identifier: MIT
#include "files/code_page.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tallybird::files {
namespace {

// Checks the Windows-1252 conversion in both directions. A table of cases pins what encoding
// gives, including the question mark for characters the code page lacks, and a round trip over all
// byte values ties decoding to encoding. The last test pins decoded characters directly, since a
// round trip alone would also pass if both directions shared the same wrong mapping.
struct EncodeCase {
  const char* name;
  // Held as a string with its own length, not as a pointer, so that the case made of a single NUL
  // is not cut to nothing.
  std::u16string text;
  std::string bytes;
};
// Names the case in test listings.
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class EncodeCp1252Should : public ::testing::TestWithParam<EncodeCase> {};

// A character here is a code point, not a 16-bit unit: the surrogate pair case has four units and
// gives three bytes, while a lone surrogate gives a question mark of its own.
TEST_P(EncodeCp1252Should, giveOneByteForEachCharacter) {
  EXPECT_EQ(encodeCp1252(GetParam().text), GetParam().bytes);
}

// The last argument names each test after its case, so case names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeCp1252Should,
    ::testing::Values(EncodeCase{"Ascii", u"Hola, mundo 123\r\n\t", "Hola, mundo 123\r\n\t"},
                      EncodeCase{"Latin1Letters", u"\u00F1\u00E9\u00BF\u00A1\u00FC\u00FF\u00A0",
                                 "\xF1\xE9\xBF\xA1\xFC\xFF\xA0"},
                      // Where Windows-1252 and Latin-1 part ways.
                      EncodeCase{
                          "WindowsOnlyCharacters",
                          u"\u20AC\u201C\u201D\u2014\u2026\u2018\u2019\u0160\u0178\u2122\u0192",
                          "\x80\x93\x94\x97\x85\x91\x92\x8A\x9F\x99\x83"},
                      EncodeCase{"UnassignedBytesKeepTheirNumber",
                                 u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},
                      EncodeCase{"LatinOneControlsTheCodePageLacks", u"\u0080\u0085\u009F", "???"},
                      EncodeCase{"BeyondTheCodePage", u"\u0100\u3042\u2264x", "???x"},
                      EncodeCase{"SurrogatePairIsOneCharacter", u"a\U0001F600b", "a?b"},
                      EncodeCase{"LoneSurrogates", u"\xD800x\xDC00", "?x?"},
                      EncodeCase{"NulStays", std::u16string(1, u'\0'), std::string(1, '\0')}),
    [](const ::testing::TestParamInfo<EncodeCase>& info) { return info.param.name; });

TEST(DecodeCp1252Should, bringEveryByteBackThroughEncoding) {
  std::string all;
  // The counter is an int because an 8-bit one could never reach 256 and end the loop.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::u16string text = decodeCp1252(all);
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(encodeCp1252(text), all);
}

TEST(DecodeCp1252Should, readTheWindowsRangeAsWindowsCharacters) {
  EXPECT_EQ(decodeCp1252("\x80\x85\x93\x94\x96\x97\x9C\x9F"),
            u"\u20AC\u2026\u201C\u201D\u2013\u2014\u0153\u0178");
  EXPECT_EQ(decodeCp1252("\xE1\xF1\xA0"), u"\u00E1\u00F1\u00A0");
}

}  // namespace
}  // namespace tallybird::files
