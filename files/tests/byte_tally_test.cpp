// SPDX-License-Identifier: MIT
// Counting a file straight from its bytes gives, in each reading, the counts of the page
// counter on the text the drop's decoder gives for the same bytes, wherever the chunks and the
// pieces are cut.
#include "core/byte_tally.h"

#include <gtest/gtest.h>

#include <QString>
#include <random>
#include <string>
#include <vector>

#include "files/code_page.h"
#include "files/drop_text.h"
#include "test_support/core.h"
#include "test_support/count_cases.h"
#include "test_support/seed.h"

namespace tallybird::files {
namespace {

constexpr std::size_t kAll = 100000000;  // characters: more than any text here holds
constexpr std::array kReadings{Encoding::Utf8, Encoding::Windows1252};
constexpr std::array kPaths{CountPath::Scalar, CountPath::Sse2, CountPath::Avx2};

// The counts of the drop's text of `bytes` read in `encoding`, by the page counter.
TallyCounts dropCounts(std::string_view bytes, Encoding encoding, const TextLocale& locale) {
  DropText text(kAll);
  FileDecoder decoder(encoding, text);
  decoder.feed(bytes);
  decoder.finish();
  TextTally tally(locale, CountPath::Scalar);
  tally.feed(text.take());
  return tally.counts();
}

// After this byte a piece of a file may be counted on its own.
bool cleanEdge(char b) { return static_cast<unsigned char>(b) < 0x80 && b != '\r' && b != ' '; }

// The places to cut `bytes` at: every one in a short text; in a long one those near its ends
// and a spread of the others.
std::vector<std::size_t> cutsOf(const std::string& bytes) {
  constexpr std::size_t kEveryCut = 256;
  constexpr std::size_t kEnds = 70;
  constexpr std::size_t kStride = 61;
  std::vector<std::size_t> cuts;
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    if (bytes.size() <= kEveryCut || cut < kEnds || bytes.size() - cut < kEnds ||
        cut % kStride == 0) {
      cuts.push_back(cut);
    }
  }
  return cuts;
}

// Checks the counts of `bytes` from the bytes, cut in every way that matters, against the
// drop's, in both readings; a file that starts with a byte order mark is only ever UTF-8.
void expectDropCounts(const std::string& bytes, const TextLocale& locale, const std::string& what) {
  const UnitClasses& classes = locale.unitClasses();
  const std::vector<std::size_t> cuts = cutsOf(bytes);
  for (const Encoding encoding : kReadings) {
    if (encoding == Encoding::Windows1252 && bytes.starts_with("\xEF\xBB\xBF")) continue;
    const TallyCounts expected = dropCounts(bytes, encoding, locale);
    const std::string reading = what + (encoding == Encoding::Utf8 ? ", UTF-8" : ", Windows-1252");
    for (const CountPath path : kPaths) {
      if (!countPathAvailable(path)) continue;
      ByteTally whole(classes, BytesStart::File, path);
      whole.feed(bytes);
      ASSERT_EQ(fileCounts(whole.finish(), encoding, classes), expected) << reading;
    }
    // Two chunks, cut at every byte: in a sequence, a CR LF pair, a word, a byte order mark.
    for (const std::size_t cut : cuts) {
      ByteTally tally(classes);
      tally.feed(std::string_view(bytes).substr(0, cut));
      tally.feed(std::string_view(bytes).substr(cut));
      ASSERT_EQ(fileCounts(tally.finish(), encoding, classes), expected)
          << reading << ", chunks cut at " << cut;
    }
    // Two pieces counted apart, cut at every clean edge.
    for (const std::size_t cut : cuts) {
      if (cut == 0 || cut == bytes.size() || !cleanEdge(bytes[cut - 1])) continue;
      ByteTally first(classes);
      first.feed(std::string_view(bytes).substr(0, cut));
      ByteCounts counts = first.finish();
      ByteTally second(classes,
                       bytes[cut - 1] == '\n' ? BytesStart::AfterLineEnd : BytesStart::AfterOther);
      second.feed(std::string_view(bytes).substr(cut));
      counts += second.finish();
      ASSERT_EQ(fileCounts(counts, encoding, classes), expected)
          << reading << ", pieces cut at " << cut;
    }
  }
}

TEST(ByteTallyShould, countEveryPageOfTheCountingTableAsTheDropsTextInBothEncodings) {
  const testing::FixedLocale locale;
  for (const testing::CountCase& c : testing::pageCountCases()) {
    const QString text = QString::fromStdU16String(c.text);
    const std::string utf8 = text.toStdString();
    expectDropCounts(utf8, locale, std::string(c.name) + " in UTF-8");
    expectDropCounts("\xEF\xBB\xBF" + utf8, locale, std::string(c.name) + " after a mark");
    expectDropCounts(encodeCp1252(c.text), locale, std::string(c.name) + " in Windows-1252");
    expectDropCounts(utf8 + "\n", locale, std::string(c.name) + " with a line end");
  }
}

TEST(ByteTallyShould, countAnyBytesAsTheDropsText) {
  const testing::FixedLocale locale;
  // Bytes that make and break sequences, line ends, words and leading blanks often; and the
  // letters outside ASCII of each reading (ñ, Ñ, ı, ſ in UTF-8; ñ, Ñ in Windows-1252).
  const std::vector<std::string> parts = {" ",
                                          "  ",
                                          "\r",
                                          "\n",
                                          "\r\n",
                                          "a",
                                          "Z",
                                          "7",
                                          ",",
                                          "\t",
                                          "\xC3\xB1",
                                          "\xC3",
                                          "\x91",
                                          "\xB1",
                                          "\xC4\xB1",
                                          "\xC5\xBF",
                                          "\xF1",
                                          "\xD1",
                                          "\xE2\x82\xAC",
                                          "\xE2\x82",
                                          "\xF0\x9F\x98\x80",
                                          "\xF0\x9F",
                                          "\xED\xA0\x80",
                                          "\xE0\x80\x80",
                                          "\xF4\x90\x80\x80",
                                          "\xEF\xBB\xBF",
                                          "\xFF",
                                          "\x80",
                                          "\xC0\xAF",
                                          "\0"};
  const unsigned seed = tallybird::testing::testSeed(20270102u);
  std::mt19937 random(seed);
  for (int round = 0; round < 1500; ++round) {
    std::string bytes;
    for (int n = static_cast<int>(random() % 80); n > 0; --n) {
      bytes += parts[random() % parts.size()];
    }
    expectDropCounts(bytes, locale,
                     "seed " + std::to_string(seed) + ", round " + std::to_string(round));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(ByteTallyShould, countLongTextsAcrossTheVectorGroups) {
  const testing::FixedLocale locale;
  std::string prose;
  for (int i = 0; i < 300; ++i) prose += "El año 2024, señor, ¡qué día! \xC4\xB1 \r\n  x\n";
  expectDropCounts(prose.substr(0, 1500), locale, "prose");
  std::string bad = prose;
  for (std::size_t i = 7; i < bad.size(); i += 61) bad[i] = '\xE9';
  expectDropCounts(bad.substr(0, 1500), locale, "prose with stray bytes");
}

}  // namespace
}  // namespace tallybird::files
