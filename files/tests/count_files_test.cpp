// SPDX-License-Identifier: MIT
#include "files/count_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <iostream>
#include <random>
#include <string>

#include "core/counting.h"
#include "files/code_page.h"
#include "files/drop.h"
#include "test_support/core.h"
#include "test_support/files.h"
#include "test_support/seed.h"

namespace tallybird::files {
namespace {

using tallybird::testing::FixedLocale;

constexpr std::size_t kAll = 1000000;  // characters: more than any page here holds

TallyCounts widen(const StatsRow& row) {
  TallyCounts counts{};
  for (std::size_t k = 0; k < counts.size(); ++k) counts[k] = static_cast<std::uint64_t>(row[k]);
  return counts;
}

class CountFileShould : public ::testing::Test {
 protected:
  QString file(const std::string& bytes) {
    return dir_.file(QString::number(++files_) + ".txt", QByteArrayView(bytes));
  }
  // A page as a save writes it: Windows-1252 and a final CR LF, which reading drops again.
  QString savedPage(std::u16string_view text) { return file(encodeCp1252(text) + "\r\n"); }

  tallybird::testing::TestFolder dir_;
  int files_ = 0;
  const FixedLocale locale_;
};

struct PageCase {
  const char* name;
  std::u16string text;
  TallyCounts counts;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class CountSavedPageShould : public CountFileShould,
                             public ::testing::WithParamInterface<PageCase> {};

TEST_P(CountSavedPageShould, giveTheCountsOfItsPage) {
  EXPECT_EQ(countFile(savedPage(GetParam().text), locale_), GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(
    PageTable, CountSavedPageShould,
    ::testing::Values(
        PageCase{"empty", u"", {0, 0, 0, 0, 0, 1}},
        PageCase{"three_blanks", u"   ", {3, 0, 0, 3, 0, 1}},
        PageCase{"hola_mundo", u"Hola mundo", {10, 9, 0, 1, 2, 1}},
        PageCase{"padded", u"  hola mundo  ", {14, 9, 0, 5, 2, 1}},
        PageCase{"line_break", u"hola\r\nmundo", {11, 9, 0, 0, 2, 2}},
        PageCase{"tab", u"hola\tmundo", {10, 9, 0, 0, 1, 1}},
        PageCase{"ending_in_a_break", u"hola\r\n", {6, 4, 0, 0, 1, 2}},
        PageCase{"starting_with_a_break", u"\r\nhola", {6, 4, 0, 0, 2, 2}},
        PageCase{"accents", u"A\u00F1o 2024:\r\n\u00A1Qu\u00E9 d\u00EDa!", {20, 7, 4, 2, 4, 2}},
        PageCase{"vowels",
                 u"\u00C1\u00C9\u00CD\u00D3\u00DA\u00DC \u00E1\u00E9\u00ED\u00F3\u00FA"
                 u"\u00FC \u00F1\u00D1",
                 {16, 2, 0, 2, 3, 1}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CountFileShould, readLineEndsAsADropDoes) {
  const TallyCounts twoLines{11, 9, 0, 0, 2, 2};
  EXPECT_EQ(countFile(file("hola\r\nmundo\r\n"), locale_), twoLines);
  EXPECT_EQ(countFile(file("hola\nmundo\n"), locale_), twoLines);
  EXPECT_EQ(countFile(file("hola\rmundo"), locale_), twoLines);
}

// Far more than nine pages, with CR LF pairs and two-byte UTF-8 characters cut by the chunks
// the file is read in.
TEST_F(CountFileShould, countAFileOfAnySizeWhole) {
  constexpr std::uint64_t kLines = 100000;
  std::string bytes;
  for (std::uint64_t i = 0; i < kLines; ++i) bytes += "a\xC3\xB1o 12\n";  // "año 12", LF
  const std::uint64_t chars = kLines * 6 + (kLines - 1) * 2;
  EXPECT_EQ(countFile(file(bytes), locale_),
            (TallyCounts{chars, 3 * kLines, 2 * kLines, kLines, 2 * kLines, kLines}));
}

TEST_F(CountFileShould, giveNothingForWhatCannotBeRead) {
  EXPECT_EQ(countFile(dir_.pathOf("falta.txt"), locale_), std::nullopt);
  EXPECT_EQ(countFile(dir_.path(), locale_), std::nullopt);
}

// For any page the window can hold, the terminal's counts are the window's counts of the
// same file dropped onto a page.
TEST_F(CountFileShould, giveTheWindowsCountsOfAnyPage) {
  constexpr std::u16string_view kAlphabet = u"ab \r\n\t\u00F1\u00E91\u2014\u00BF.";
  std::mt19937 random(tallybird::testing::testSeed(20261222U));
  int onePage = 0;
  for (int round = 0; round < 200; ++round) {
    std::u16string text(std::uniform_int_distribution<std::size_t>(0, kPageLimit * 9 / 10)(random),
                        u' ');
    for (char16_t& c : text) {
      c = kAlphabet[std::uniform_int_distribution<std::size_t>(0, kAlphabet.size() - 1)(random)];
    }
    const QString path = file(encodeCp1252(text));
    const std::optional<std::u16string> page = readDroppedFiles({path}, kAll);
    ASSERT_TRUE(page.has_value());
    if (page->size() > kPageLimit) continue;  // lone line ends became CR LF: more than a page
    ++onePage;
    EXPECT_EQ(countFile(path, locale_), widen(countText(*page, locale_))) << round;
  }
  EXPECT_GT(onePage, 150);
}

}  // namespace
}  // namespace tallybird::files
