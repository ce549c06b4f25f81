// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/editor_state.h"
#include "files/save.h"

namespace tallybird::files {
namespace {

// Checks that eFiltro derives docFile from docName by replacing the characters that Windows
// forbids in file names. Each case sets only docName, runs the filter and compares both fields.
struct FilterCase {
  const char* name;
  std::u16string docName;
  std::u16string docFile;
};
// Names the case in test listings.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class FileNameFilterShould : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileNameFilterShould, makeTheDocumentNameSafeForAFileName) {
  EditorState state;
  state.docName = GetParam().docName;
  eFiltro(state);
  EXPECT_EQ(state.docFile, GetParam().docFile);
  // The filter writes its result to docFile alone; the name itself must keep its characters.
  EXPECT_EQ(state.docName, GetParam().docName);
}

// Replacement goes character by character, and the length may grow: the nine characters of
// EveryReplacedCharacter give ten, as the double quote becomes two apostrophes. Control characters
// stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileNameFilterShould,
    ::testing::Values(FilterCase{"Plain", u"Hola", u"Hola"},
                      FilterCase{"SlashAndColon", u"a/b:c", u"a-b.c"},
                      FilterCase{"QuestionMark", u"Qu\u00E9?", u"Qu\u00E9\u00BF"},
                      FilterCase{"DoubleQuoteBecomesTwoApostrophes", u"\"cita\"", u"''cita''"},
                      FilterCase{"EveryReplacedCharacter", u"\\/:*?\"<>|", u"--.x\u00BF''()-"},
                      FilterCase{"EveryOccurrence", u"a//b??", u"a--b\u00BF\u00BF"},
                      FilterCase{"ControlCharactersPassThrough", u"a\tb\x01", u"a\tb\x01"},
                      FilterCase{"OthersUntouched", u"\u00BFQu\u00E9 tal!'.",
                                 u"\u00BFQu\u00E9 tal!'."}),
    [](const ::testing::TestParamInfo<FilterCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tallybird::files
