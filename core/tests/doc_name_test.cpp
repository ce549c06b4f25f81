// SPDX-License-Identifier: MIT
#include "core/doc_name.h"

#include <gtest/gtest.h>

namespace tallybird {
namespace {

// Checks how a page's first word becomes the document name and when that name reaches the window
// caption. A table drives docNameOf; the last test follows eTitle through one state whose current
// tab changes between calls.
struct NameCase {
  const char* name;
  std::u16string text;
  std::u16string docName;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class DocNameShould : public ::testing::TestWithParam<NameCase> {};

TEST_P(DocNameShould, beTheFirstWordOfThePage) {
  EXPECT_EQ(docNameOf(GetParam().text), GetParam().docName);
}

// A blank or CR LF ends the name, while a tab, a lone CR or LF and a no-break space stay inside
// it. Text with neither is cut at 15 units, or 16 where the cut would split a surrogate pair. An
// empty page is named Nuevo, but one of blanks alone gets an empty name.
INSTANTIATE_TEST_SUITE_P(
    Names, DocNameShould,
    ::testing::Values(
        NameCase{"emptyPage", u"", u"Nuevo"}, NameCase{"twoWords", u"Hola mundo", u"Hola"},
        NameCase{"leadingBlanks", u"   Hola", u"Hola"},
        NameCase{"twoBlanksBetween", u"Hola  mundo", u"Hola"},
        NameCase{"lineBreakBetween", u"Hola\r\nmundo", u"Hola"},
        NameCase{"leadingLineBreak", u"\r\nHola", u"Hola"},
        NameCase{"loneLineFeedJoins", u"uno\ndos tres", u"uno\ndos"},
        NameCase{"tabJoins", u"uno\tdos", u"uno\tdos"},
        NameCase{"fifteenWithoutBlank", u"abcdefghijklmno", u"abcdefghijklmno"},
        NameCase{"longWithoutBlankIsCut", u"Supercalifragilistico", u"Supercalifragil"},
        NameCase{"emojiAcrossTheCutStaysWhole", u"abcdefghijklmn\U0001F600xyz",
                 u"abcdefghijklmn\U0001F600"},
        NameCase{"longFirstWordIsWhole", u"Supercalifragilistico es", u"Supercalifragilistico"},
        NameCase{"onlyBlanks", u"   ", u""}, NameCase{"onlyALineBreak", u"\r\n", u""},
        NameCase{"loneCrJoins", u"uno\rdos", u"uno\rdos"},
        NameCase{"noBreakSpaceJoins", u"uno\u00A0dos tres", u"uno\u00A0dos"},
        NameCase{"trailingLineBreak", u"Hola\r\n", u"Hola"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ETitleShould, setTheCaptionOnlyOnThePageCaptionedOne) {
  EditorState state;
  EXPECT_EQ(eTitle(state, u""), u"Tallybird | Nuevo");
  EXPECT_EQ(eTitle(state, u"   "), u"Tallybird | ");

  state.tabLast = 1;
  state.tabCurrent = 0;  // page 2 on screen
  // No caption comes back for page 2, yet the call still stores the new name in the state.
  EXPECT_EQ(eTitle(state, u"Adios amigos"), std::nullopt);
  EXPECT_EQ(state.docName, u"Adios");

  state.tabCurrent = 1;
  EXPECT_EQ(eTitle(state, u"Hola"), u"Tallybird | Hola");
}

}  // namespace
}  // namespace tallybird
