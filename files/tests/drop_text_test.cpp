#include "files/drop_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tallybird::files {
namespace {

// Gathers `files` (their bytes) as one drop would, `chunk` bytes at a time.
std::u16string gather(const std::vector<std::string>& files, std::size_t keep = 1000000,
                      std::size_t chunk = 65536) {
  DropText text(keep);
  for (const std::string& bytes : files) {
    Utf8Check check;
    for (std::size_t i = 0; i < bytes.size(); i += chunk) check.feed(bytes.substr(i, chunk));
    FileDecoder decoder(check.valid(), text);
    for (std::size_t i = 0; i < bytes.size(); i += chunk) decoder.feed(bytes.substr(i, chunk));
    text.endFile();
  }
  return text.take();
}

struct GatherCase {
  const char* name;
  std::vector<std::string> files;
  std::u16string text;
};
// Names the case in test listings.
void PrintTo(const GatherCase& c, std::ostream* os) { *os << c.name; }

class GatherDrop : public testing::TestWithParam<GatherCase> {};

TEST_P(GatherDrop, GivesTheLinesJoinedByCrLf) {
  EXPECT_EQ(gather(GetParam().files), GetParam().text);
  // Byte by byte: sequences and line ends cut between reads give the same text.
  EXPECT_EQ(gather(GetParam().files, 1000000, 1), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, GatherDrop,
    testing::Values(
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
        GatherCase{"CrAtTheEndOfOneFileLfAtTheStartOfTheNext", {"a\r", "\nb"}, u"a\r\nb"}),
    [](const testing::TestParamInfo<GatherCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Encodings, GatherDrop,
    testing::Values(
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
        GatherCase{
            "Utf8ByteOrderMarkInAWindowsFile", {"\xEF\xBB\xBF\xF1"}, u"\u00EF\u00BB\u00BF\u00F1"}),
    [](const testing::TestParamInfo<GatherCase>& info) { return info.param.name; });

TEST(GatherDrop, ABadByteFarIntoTheFileStillDecidesTheEncoding) {
  const std::string bytes = "\xC3\xB1" + std::string(200000, 'a') + "\xFF";
  const std::u16string text = gather({bytes});
  ASSERT_EQ(text.size(), 200003u);
  EXPECT_EQ(text.substr(0, 2), u"\u00C3\u00B1");
}

TEST(GatherDrop, KeepsExactlyTheStartOfTheWholeText) {
  const std::vector<std::string> files = {"a\r\nb\n\nc\rd\r\n", "\xC3\xB1\r",
                                          "\n\xF0\x9F\x98\x80z"};
  const std::u16string whole = gather(files);
  ASSERT_EQ(whole, u"a\r\nb\r\n\r\nc\r\nd\u00F1\r\n\U0001F600z");
  for (std::size_t keep = 0; keep <= whole.size() + 2; ++keep) {
    EXPECT_EQ(gather(files, keep), whole.substr(0, keep)) << "keep " << keep;
  }
}

TEST(GatherDrop, ALineEndAtTheCutStaysInTheText) {
  // The CR LF that ends the kept part is no final line end: more of the file follows.
  EXPECT_EQ(gather({"abc\r\ndef"}, 5), u"abc\r\n");
  EXPECT_EQ(gather({"abc\ndef"}, 4), u"abc\r");
}

}  // namespace
}  // namespace tallybird::files
