// SPDX-License-Identifier: MIT
#include "files/drop_text.h"
#include "files/code_page.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <iostream>

#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "test_support/seed.h"

namespace tallybird::files {
namespace {

constexpr std::size_t kAll = 1000000;  // characters: more than any text here holds

// Feeds `bytes` to `use` in chunks of the sizes `chunkSize` gives, one after another.
template <typename Use, typename ChunkSize>
void inChunks(std::string_view bytes, ChunkSize chunkSize, Use use) {
  // chunkSize is asked again for every chunk and must give at least 1, since a 0 would take
  // nothing off and loop for ever. The last chunk is whatever remains: 5 bytes in twos go as 2, 2
  // and 1. Empty input makes no call to use.
  while (!bytes.empty()) {
    const std::size_t n = std::min(bytes.size(), static_cast<std::size_t>(chunkSize()));
    use(bytes.substr(0, n));
    bytes.remove_prefix(n);
  }
}

// Gathers `files` (their bytes) as one drop of whole files would, in chunks of the sizes
// `chunkSize` gives.
template <typename ChunkSize>
std::u16string gatherInChunks(const std::vector<std::string>& files, std::size_t keep,
                              ChunkSize chunkSize) {
  // One DropText takes all the files, so keep limits the joined text and not each file. The rule
  // and the decoder are made anew per file, since each file has its own encoding and its own final
  // line end.
  DropText text(keep);
  for (const std::string& bytes : files) {
    EncodingRule rule;
    inChunks(bytes, chunkSize, [&](std::string_view c) { rule.feed(c); });
    // The decoder needs the encoding from the start, so each file's bytes go through twice, first
    // to the rule and then here. With a random chunkSize the two passes are cut at different
    // places.
    FileDecoder decoder(rule.decide(), text);
    inChunks(bytes, chunkSize, [&](std::string_view c) { decoder.feed(c); });
    // Marks the end of this file before the next one begins. A CR that ends one file and an LF
    // that starts the next therefore don't pair up: "a\r" then "\nb" gives one line end, that of
    // the LF, as the CR was final and is dropped.
    decoder.finish();
  }
  return text.take();
}

std::u16string gather(const std::vector<std::string>& files, std::size_t keep = kAll,
                      std::size_t chunk = 65536) {
  return gatherInChunks(files, keep, [chunk] { return chunk; });
}

struct GatherCase {
  const char* name;
  std::vector<std::string> files;
  std::u16string text;
};
// Names the case in test listings.
void PrintTo(const GatherCase& c, std::ostream* os) { *os << c.name; }

class GatherDropShould : public ::testing::TestWithParam<GatherCase> {};

TEST_P(GatherDropShould, giveTheLinesJoinedByCrLf) {
  // Every file in the tables is far shorter than the default chunk of 65536 bytes, so this call
  // feeds each one in a single piece.
  EXPECT_EQ(gather(GetParam().files), GetParam().text);
  // Byte by byte: sequences and line ends cut between reads give the same text.
  EXPECT_EQ(gather(GetParam().files, kAll, 1), GetParam().text);
}

// CR LF, a lone CR and a lone LF each come out as CR LF, and each file loses one final line end at
// most, so "a\r\n\r\n" keeps its first. Other control characters below CR, such as tab and 0x0B,
// pass through unchanged. The literal is split after \x0B because the "ef" that follows would be
// read as more hex digits.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, GatherDropShould,
    ::testing::Values(
        GatherCase{"CrLfWithFinalLineEnd", {"a\r\nb\r\n"}, u"a\r\nb"},
        GatherCase{"CrLfWithoutFinalLineEnd", {"a\r\nb"}, u"a\r\nb"},
        GatherCase{"TwoFinalLineEndsLeaveOne", {"a\r\n\r\n"}, u"a\r\n"},
        GatherCase{"LoneCr", {"a\rb\r"}, u"a\r\nb"},
        GatherCase{"LoneLf", {"uno\ndos tres\n"}, u"uno\r\ndos tres"},
        GatherCase{"LfThenCrIsTwoLineEnds", {"a\n\rb"}, u"a\r\n\r\nb"},
        GatherCase{"OnlyALineEnd", {"\r\n"}, u""},
        GatherCase{"EmptyLinesInside", {"\n\na\n"}, u"\r\n\r\na"},
        GatherCase{"EmptyFile", {""}, u""},
        GatherCase{"FilesJoinWithNothingBetween", {"x\r\ny\r\n", "z\r\nw"}, u"x\r\nyz\r\nw"},
        GatherCase{"EmptyFileAmongOthersAddsNothing", {"a\n", "", "b"}, u"ab"},
        GatherCase{"CrAtTheEndOfOneFileLfAtTheStartOfTheNext", {"a\r", "\nb"}, u"a\r\nb"},
        GatherCase{"UnitsBelowCrEndNoLine",
                   {"ab\tcd\x0B"
                    "efgh\x0Cijklm\x01n\ro"},
                   u"ab\tcd\x0B"
                   u"efgh\x0Cijklm\x01n\r\no"}),
    [](const ::testing::TestParamInfo<GatherCase>& info) { return info.param.name; });

// A file without a byte order mark is UTF-8 only if its bytes are valid. In "\xC3\xB1 \xF1" the
// last byte starts a sequence that never comes, so the first two turn into two Windows-1252
// characters instead of one. With the mark the file stays UTF-8, and a bad byte becomes U+FFFD.
// Byte 0x90, which has no character in Windows-1252, comes out as U+0090.
INSTANTIATE_TEST_SUITE_P(
    Encodings, GatherDropShould,
    ::testing::Values(
        GatherCase{"Utf8",
                   {"\xC3\xB1"
                    "and\xC3\xBA \xE2\x82\xAC\n"},
                   u"\u00F1and\u00FA \u20AC"},
        GatherCase{"Utf8ByteOrderMarkSkipped", {"\xEF\xBB\xBFHola"}, u"Hola"},
        GatherCase{"ByteOrderMarkOfEachFileSkipped",
                   {"\xEF\xBB\xBF"
                    "a",
                    "\xEF\xBB\xBF"
                    "b"},
                   u"ab"},
        GatherCase{"ByteOrderMarkInsideStays", {"a\xEF\xBB\xBF"}, u"a\uFEFF"},
        GatherCase{"Utf8OutsideTheBasicPlane", {"\xF0\x9F\x98\x80!"}, u"\U0001F600!"},
        GatherCase{"Windows1252",
                   {"\xF1"
                    "and\xFA \x80\x93\x94\x85\r\n"},
                   u"\u00F1and\u00FA \u20AC\u201C\u201D\u2026"},
        GatherCase{
            "OneBadByteMakesTheWholeFileWindows1252", {"\xC3\xB1 \xF1"}, u"\u00C3\u00B1 \u00F1"},
        GatherCase{
            "EachFileHasItsOwnEncoding", {"\xC3\xB1", "\xC3\xB1\xFF"}, u"\u00F1\u00C3\u00B1\u00FF"},
        GatherCase{"OverlongFormIsNotUtf8", {"\xC0\xAF"}, u"\u00C0\u00AF"},
        GatherCase{"EncodedSurrogateIsNotUtf8", {"\xED\xA0\x80"}, u"\u00ED\u00A0\u20AC"},
        GatherCase{"BeyondU10FFFFIsNotUtf8", {"\xF4\x90\x80\x80"}, u"\u00F4\u0090\u20AC\u20AC"},
        GatherCase{"SequenceCutByTheEndIsNotUtf8", {"a\xC3"}, u"a\u00C3"},
        GatherCase{"ByteOrderMarkDecidesUtf8EvenForInvalidBytes", {"\xEF\xBB\xBF\xF1"}, u"\uFFFD"}),
    [](const ::testing::TestParamInfo<GatherCase>& info) { return info.param.name; });

// Pages saved in Windows-1252 with CR LF, and UTF-8 files from elsewhere.
INSTANTIATE_TEST_SUITE_P(
    SavedPagesAndOtherFiles, GatherDropShould,
    ::testing::Values(
        // Valid UTF-8 by chance (U+0245), but a character Windows-1252 lacks below U+0800.
        GatherCase{"SavedPageWithAnAccentBeforeAnEllipsis",
                   {"NO S\xC9\x85 dijo\r\n"},
                   u"NO S\u00C9\u2026 dijo"},
        // "\xDA\x97" would be an Arabic letter.
        GatherCase{
            "SavedPageWithAnAccentBeforeADash", {"T\xDA\x97siempre\r\n"}, u"T\u00DA\u2014siempre"},
        GatherCase{"LinuxUtf8OfAnyScript",
                   {"\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1\n"
                    "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\n"},
                   u"\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1\r\n\u041F\u0440\u0438\u0432"
                   u"\u0435\u0442"},
        GatherCase{"WindowsUtf8OfWesternText", {"\xC2\xBFQu\xC3\xA9?\r\n"}, u"\u00BFQu\u00E9?"},
        GatherCase{"WindowsUtf8AboveU07FF",
                   {"5 \xE2\x82\xAC \xE2\x80\x94 \xE3\x81\x82\r\n"},
                   u"5 \u20AC \u2014 \u3042"},
        GatherCase{"WindowsUtf8OfGreekReadsAsWindows1252", {"\xCE\xBA\r\n"}, u"\u00CE\u00BA"},
        GatherCase{"OnlyTheLastLineEndCounts", {"S\xC9\x85\r\nx"}, u"S\u0245\r\nx"},
        GatherCase{"Utf8WrittenAsWindows1252ReadsAsUtf8", {"caf\xC3\xA9\r\n"}, u"caf\u00E9"},
        GatherCase{"ByteOrderMarkWithCrLf", {"\xEF\xBB\xBF\xCE\xBA\r\n"}, u"\u03BA"}),
    [](const ::testing::TestParamInfo<GatherCase>& info) { return info.param.name; });

TEST(Utf8LengthShould, countTheUnitsOfTheCharactersWholeSoFar) {
  struct Case {
    std::string bytes;
    std::size_t units;
  };
  // Units are those of UTF-16, so U+1F600 counts 2 and "ab" before it makes 4. The byte order mark
  // counts as one, which with two bad bytes gives 3. In the last case the letter is 1, 0xFF is 1,
  // 0xE2 and 0x82 are one each because 'a' breaks their sequence off, and the ten letters bring it
  // to 14.
  const std::vector<Case> cases = {
      {"\xCE\xBA\r\n", 3},
      {"a\xC3", 1},  // the cut sequence is not counted yet
      {"ab\xF0\x9F\x98\x80", 4},
      {"\xEF\xBB\xBF\xFF\xFF", 3},
      {"abcdefgh\xE2\x82\xAC", 9},
      // A byte that starts no valid sequence is one U+FFFD.
      {"\xC3\xB1\xFF\xE2\x82" + std::string(10, 'a'), 14},
  };
  for (const Case& c : cases) {
    Utf8Length whole;
    whole.feed(c.bytes);
    EXPECT_EQ(whole.units(), c.units) << c.bytes;
    Utf8Length bytewise;
    // Single bytes cut every sequence, so the count has to carry an unfinished one over from one
    // feed to the next.
    inChunks(
        c.bytes, [] { return 1; }, [&](std::string_view b) { bytewise.feed(b); });
    EXPECT_EQ(bytewise.units(), c.units) << c.bytes;
  }
}

// Any bytes, in chunks of any sizes, give the text that the whole file at once gives.
TEST(GatherDropShould, giveForChunksOfAnySizeWhatTheWholeFileGives) {
  std::mt19937 random(tallybird::testing::testSeed(20261222u));
  // Bytes that make and break UTF-8 sequences and line ends often.
  const std::string alphabet =
      "a \r\n\x80\x85\xA9\xBF\xC2\xC3\xC9\xCE\xDA\xE0\xE2\xED\xEF\xBB\xF0\xF4\x9F\x90\xFF";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> chunk(1, 7);
  for (int round = 0; round < 5000; ++round) {
    std::vector<std::string> files(1 + round % 3);
    for (std::string& f : files) {
      const int n = length(random);
      for (int i = 0; i < n; ++i) f += alphabet[pick(random)];
      // Gives every file of the round the CR LF ending of a saved page, which the encoding rule
      // looks at. Every fifth round adds a byte order mark, and every twentieth has both.
      if (round % 4 == 0) f += "\r\n";
      if (round % 5 == 0) f.insert(0, "\xEF\xBB\xBF");
    }
    // Odd rounds keep 0 to 40 units, so the cut often falls inside the text, at times within a CR
    // LF or a surrogate pair. Rounds divisible by 4 are even and so keep everything.
    const std::size_t keep = round % 2 == 0 ? kAll : static_cast<std::size_t>(length(random));
    // Here kAll is also the chunk size. A file has at most 45 bytes (40 drawn, 2 for CR LF, 3 for
    // the mark), so each is fed in one piece.
    const std::u16string whole = gather(files, keep, kAll);
    ASSERT_EQ(gatherInChunks(files, keep, [&] { return chunk(random); }), whole)
        << "round " << round;
  }
}

// Valid UTF-8 is judged without decoding it; the judgement is the one its decoding gives.
TEST(EncodingRuleShould, judgeValidUtf8AsItsDecodingWould) {
  std::mt19937 random(tallybird::testing::testSeed(20261222u));
  // Code points from every length of sequence, many of them two-byte ones around Windows-1252.
  const std::u32string points =
      U"a \r\n\u0080\u0085\u00A0\u00E9\u0152\u0153\u0192\u02C6\u02DC"
      U"\u0245\u03BA\u0416\u07FF\u0800\u2014\u20AC\uFEFF\U0001F600";
  std::uniform_int_distribution<std::size_t> pick(0, points.size() - 1);
  std::uniform_int_distribution<int> length(0, 30);
  std::uniform_int_distribution<int> chunk(1, 9);
  for (int round = 0; round < 3000; ++round) {
    std::u32string chars;
    for (int n = length(random); n > 0; --n) chars += points[pick(random)];
    if (round % 2 == 0) chars += U"\r\n";
    const QByteArray bytes = QString::fromUcs4(chars.data(), chars.size()).toUtf8();
    // By default the decoder would swallow a leading byte order mark. It is kept because
    // Utf8Length counts it, and U+FEFF is among the points, so it can come first.
    QStringDecoder toUtf16(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = toUtf16(bytes);
    // Looks for a character that takes two bytes in UTF-8 and that Windows-1252 lacks, such as
    // U+03BA. Surrogates lie above U+07FF, so U+1F600 doesn't count as one.
    const bool outside = std::any_of(decoded.begin(), decoded.end(), [](QChar c) {
      return c.unicode() >= 0x80 && c.unicode() <= 0x7FF && !inCp1252(c.unicode());
    });
    // The bytes here are always valid UTF-8, so Windows-1252 is expected only when this shape and
    // an outside character come together. U+03BA with CR LF is judged Windows-1252; without the CR
    // LF, or with a byte order mark in front, it stays UTF-8, and so does U+00E9 with CR LF.
    const bool windowsShaped = bytes.endsWith("\r\n") && !bytes.startsWith("\xEF\xBB\xBF");

    EncodingRule rule;
    // From here to the end of the round, length is this counter and hides the distribution of the
    // same name, which was drawn from above.
    Utf8Length length;
    // The string made by toStdString lives until this whole call ends, so the views passed to the
    // lambda stay valid. They must not be kept beyond it.
    inChunks(
        bytes.toStdString(), [&] { return chunk(random); },
        [&](std::string_view b) {
          rule.feed(b);
          length.feed(b);
        });
    ASSERT_EQ(length.units(), static_cast<std::size_t>(decoded.size())) << "round " << round;
    ASSERT_EQ(rule.decide(), windowsShaped && outside ? Encoding::Windows1252 : Encoding::Utf8)
        << "round " << round;
  }
}

TEST(GatherDropShould, letOnlyABadByteInTheFirst64KiBDecideTheEncoding) {
  // The bad byte is at offset 200002 here, long after the encoding is settled, so it becomes a
  // single U+FFFD and the first letter stays whole. In near it is at offset 2, and the same two
  // leading bytes turn into two Windows-1252 characters.
  const std::string far = "\xC3\xB1" + std::string(200000, 'a') + "\xFF";
  EXPECT_EQ(gather({far}), u"\u00F1" + std::u16string(200000, u'a') + u"\uFFFD");
  const std::string near = "\xC3\xB1\xFF" + std::string(200000, 'a');
  EXPECT_EQ(gather({near}).substr(0, 3), u"\u00C3\u00B1\u00FF");
}

TEST(GatherDropShould, keepExactlyTheStartOfTheWholeText) {
  const std::vector<std::string> files = {"a\r\nb\n\nc\rd\r\n", "\xC3\xB1\r",
                                          "\n\xF0\x9F\x98\x80z"};
  const std::u16string whole = gather(files);
  ASSERT_EQ(whole, u"a\r\nb\r\n\r\nc\r\nd\u00F1\r\n\U0001F600z");
  // The whole text has 18 units, so keep runs from 0 to 20, and the last two values ask for more
  // than there is. Keep 2 cuts between a CR and its LF, and keep 16 between the two surrogates of
  // U+1F600; both must give the bare first half.
  for (std::size_t keep = 0; keep <= whole.size() + 2; ++keep) {
    EXPECT_EQ(gather(files, keep), whole.substr(0, keep)) << "keep " << keep;
  }
}

TEST(GatherDropShould, keepALineEndAtTheCutInTheText) {
  // The CR LF that ends the kept part is no final line end: more of the file follows.
  EXPECT_EQ(gather({"abc\r\ndef"}, 5), u"abc\r\n");
  // keep counts units after conversion: the one LF byte has become two units, and with 4 only the
  // CR of the pair fits.
  EXPECT_EQ(gather({"abc\ndef"}, 4), u"abc\r");
}

}  // namespace
}  // namespace tallybird::files
