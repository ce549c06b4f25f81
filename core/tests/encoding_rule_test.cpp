// SPDX-License-Identifier: MIT
#include "core/encoding_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallybird {
namespace {

// `times` copies of `text`.
std::string repeated(std::string_view text, std::size_t times) {
  std::string s;
  // The UTF-8 "café " is 6 bytes, so the 30000 copies used below make 180000 bytes, well past a
  // window of 64 KiB.
  for (std::size_t i = 0; i < times; ++i) s += text;
  return s;
}

// Bytes up to the window's end, then `rest`: `tail` ends the window itself.
std::string windowThen(std::string_view tail, std::string_view rest) {
  // The tail may not be longer than the window: the subtraction is unsigned and would wrap to a
  // huge count. The filler is the window less the tail, so the first byte of `rest` is the first
  // one outside the window.
  return std::string(kEncodingWindow - tail.size(), 'a').append(tail).append(rest);
}

struct RuleCase {
  const char* name;
  std::string bytes;
  Encoding encoding;
};

TEST(EncodingRuleShould, readEachFileAsItsFirst64KiBDecide) {
  // With CR LF at the end, C3 A9 (U+00E9) still reads as UTF-8 while CE BA (U+03BA) does not. In
  // the case of the stray byte after the window, 65536 is 6 * 10922 + 4, so the edge also falls
  // inside an é, between its C3 and its A9.
  const RuleCase cases[] = {
      {"plain ASCII", "Hola mundo\n", Encoding::Utf8},
      {"UTF-8 of a Linux file", "caf\xC3\xA9\n", Encoding::Utf8},
      {"a saved page", "a\xF1o\r\n", Encoding::Windows1252},
      {"UTF-8 written as Windows-1252 reads as UTF-8", "caf\xC3\xA9\r\n", Encoding::Utf8},
      {"Greek with CR LF is a saved page", "\xCE\xBA\r\n", Encoding::Windows1252},
      {"above U+07FF with CR LF", "\xE2\x82\xAC\r\n", Encoding::Utf8},
      {"a byte order mark before anything", "\xEF\xBB\xBF\xFF\r\n", Encoding::Utf8},
      {"a sequence cut at the end", "a\xC3", Encoding::Windows1252},
      {"a surrogate", "\xED\xA0\x80", Encoding::Windows1252},
      {"an overlong form", "\xE0\x80\x80", Encoding::Windows1252},
      {"past U+10FFFF", "\xF4\x90\x80\x80", Encoding::Windows1252},
      // The case of a drop that keeps the start and a count that reads it all: both UTF-8.
      {"a stray byte after the window", repeated("café ", 30000) + "\xE9", Encoding::Utf8},
      {"a stray byte inside the window", "\xE9" + repeated("café ", 30000), Encoding::Windows1252},
      {"a sequence across the window's end", windowThen("\xE2\x82", "\xAC more"), Encoding::Utf8},
      {"a broken sequence across the window's end", windowThen("\xE2\x82", "A"),
       Encoding::Windows1252},
      {"a sequence across the window's end, cut by the file's", windowThen("\xE2", "\x82"),
       Encoding::Windows1252},
      {"a saved page exactly as long as the window", windowThen("\xCE\xBA\r\n", ""),
       Encoding::Windows1252},
      {"a longer file with CR LF", windowThen("\xCE\xBA\r\n", "b\r\n"), Encoding::Utf8},
  };
  for (const RuleCase& c : cases) {
    // A rule gathers state with each feed, so the whole and the bytewise reading need one each.
    // Their answers must agree wherever the bytes are cut, even inside a sequence or between CR
    // and LF.
    EncodingRule whole;
    whole.feed(c.bytes);
    EXPECT_EQ(whole.decide(), c.encoding) << c.name;
    EncodingRule bytewise;
    // The view points at the loop's own copy of the byte, which is gone after the iteration, so
    // the rule can't rely on earlier chunks staying readable.
    for (const char b : c.bytes) bytewise.feed(std::string_view(&b, 1));
    EXPECT_EQ(bytewise.decide(), c.encoding) << c.name;
  }
}

TEST(EncodingRuleShould, beDecidedOnceWhatFollowsCannotChangeIt) {
  EncodingRule rule;
  rule.feed(std::string(kEncodingWindow - 1, 'a'));
  EXPECT_FALSE(rule.decided());  // the file may still end with CR LF
  // C3 takes the last place in the window and B1, fed next, the first one after it. Together they
  // are a whole ñ, and the file is now longer than the window.
  rule.feed("\xC3");
  EXPECT_FALSE(rule.decided());  // the sequence across the edge is not whole yet
  rule.feed("\xB1");
  EXPECT_TRUE(rule.decided());
  EXPECT_EQ(rule.decide(), Encoding::Utf8);

  EncodingRule invalid;
  // FF occurs in no UTF-8 sequence, so this short input is decided at once.
  invalid.feed("ab\xFF");
  EXPECT_TRUE(invalid.decided());
  // The bytes of a mark count only at the very start; here they come after the decision and leave
  // it as it was.
  invalid.feed("\xEF\xBB\xBF");
  EXPECT_EQ(invalid.decide(), Encoding::Windows1252);

  EncodingRule marked;
  marked.feed("\xEF\xBB\xBF");
  EXPECT_TRUE(marked.decided());
}

}  // namespace
}  // namespace tallybird
