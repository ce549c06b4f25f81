// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <atomic>
#include <iostream>
#include <string>
#include <thread>

#include "core/editor_state.h"
#include "core/page_split.h"
#include "files/code_page.h"
#include "files/drop.h"
#include "files/save.h"
#include "test_support/files.h"
#include "test_support/seed.h"

namespace tallybird::files {
namespace {

constexpr std::size_t kAll = 1000000;  // characters: more than any drop here holds

class ReadDroppedFilesShould : public ::testing::Test {
 protected:
  QString file(const QString& name, QByteArrayView bytes) { return dir_.file(name, bytes); }
  QString folder(const QString& name) {
    QDir(dir_.path()).mkdir(name);
    return dir_.pathOf(name);
  }

  tallybird::testing::TestFolder dir_;
};

TEST_F(ReadDroppedFilesShould, joinTheFilesInTheOrderGiven) {
  const QString x = file("x.txt", "x\r\ny\r\n");
  const QString z = file("z.txt", "z\nw\n");
  EXPECT_EQ(readDroppedFiles({x, z}, kAll), u"x\r\nyz\r\nw");
  EXPECT_EQ(readDroppedFiles({z, x}, kAll), u"z\r\nwx\r\ny");
}

TEST_F(ReadDroppedFilesShould, giveAnEmptyTextForAnEmptyFileAlone) {
  EXPECT_EQ(readDroppedFiles({file("empty.txt", "")}, kAll), u"");
}

TEST_F(ReadDroppedFilesShould, endTheDropWithNothingAtWhatIsNotARegularFile) {
  const QString a = file("a.txt", "a");
  const QString dir = folder("carpeta");
  EXPECT_EQ(readDroppedFiles({dir}, kAll), std::nullopt);
  EXPECT_EQ(readDroppedFiles({a, dir}, kAll), std::nullopt);
  EXPECT_EQ(readDroppedFiles({dir, a}, kAll), std::nullopt);
  EXPECT_EQ(readDroppedFiles({a, dir_.pathOf("missing.txt")}, kAll), std::nullopt);
  EXPECT_EQ(readDroppedFiles({QStringLiteral("/dev/null")}, kAll), std::nullopt);
  // Even after the kept text is complete, a later folder still ends the drop.
  EXPECT_EQ(readDroppedFiles({a, dir}, 0), std::nullopt);
}

TEST_F(ReadDroppedFilesShould, endTheDropAtAFifoWithoutWaitingForAWriter) {
  const QString fifo = dir_.pathOf("fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Should the reader open the FIFO and wait, this writer lets it go (it then reads an
  // empty file) and tells, so a fault fails the test instead of hanging it.
  std::atomic<bool> done = false;
  std::atomic<bool> readerWaited = false;
  std::thread releaser([&] {
    while (!done) {
      const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        readerWaited = true;
        ::close(fd);
      }
      std::this_thread::yield();
    }
  });
  const auto text = readDroppedFiles({fifo}, kAll);
  done = true;
  releaser.join();
  EXPECT_FALSE(readerWaited);
  EXPECT_EQ(text, std::nullopt);
}

TEST_F(ReadDroppedFilesShould, endTheDropWithNothingAtAnUnreadableFile) {
  const QString secret = file("secret.txt", "secret");
  ASSERT_TRUE(QFile::setPermissions(secret, QFileDevice::WriteOwner));
  QFile probe(secret);
  if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "running as root: the file stays readable";
  EXPECT_EQ(readDroppedFiles({file("a.txt", "a"), secret}, kAll), std::nullopt);
}

TEST_F(ReadDroppedFilesShould, keepOfALargeFileTheStartOfWhatAWholeReadGives) {
  QByteArray bytes;
  for (int i = 0; i < 40000; ++i) bytes += "l\xC3\xADnea " + QByteArray::number(i) + "\n";
  const QString big = file("big.txt", bytes);
  const auto whole = readDroppedFiles({big}, kAll);
  ASSERT_TRUE(whole);
  ASSERT_GT(whole->size(), 400000u);

  for (const std::size_t keep : {std::size_t{kPageLimit + 1}, kPlaceableLength}) {
    const auto kept = readDroppedFiles({big, file("after.txt", "after")}, keep);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, whole->substr(0, keep));
  }
}

TEST_F(ReadDroppedFilesShould, decideTheEncodingFromThePartThatIsRead) {
  // Valid UTF-8 up to a byte far beyond what the pages take.
  const QString big = file("big.txt", "\xC3\xB1" + QByteArray(300000, 'a') + "\xFF");
  const auto kept = readDroppedFiles({big}, kPageLimit + 1);
  ASSERT_TRUE(kept);
  EXPECT_EQ(*kept, u"\u00F1" + std::u16string(kPageLimit, u'a'));
}

// Files that would take long to read whole, or that stat as regular files yet never end:
// each gives just the kept text. The time they take is measured in bench/drop_bench.cpp.
TEST_F(ReadDroppedFilesShould, giveTheKeptTextOfHugeAndEndlessFilesWithoutReadingOn) {
  const QString sparse = dir_.pathOf("sparse.txt");
  {
    QFile f(sparse);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(qint64{2} << 30));  // 2 GiB of zero bytes, taking no disk
  }
  constexpr std::size_t keep = kPlaceableLength;
  for (const QString& path : {sparse, QStringLiteral("/proc/self/pagemap")}) {
    const auto text = readDroppedFiles({path}, keep);
    ASSERT_TRUE(text) << path.toStdString();
    EXPECT_EQ(text->size(), keep) << path.toStdString();
  }
}

// A Spanish-like page: words of plain letters, some shouted and ending in an accented capital,
// some with an accent inside, some followed by a sign of Windows-1252 (many from 0x80..0xBF),
// and line ends. An accented capital before such a sign forms valid UTF-8 by chance.
std::u16string spanishLikePage(QRandomGenerator& random) {
  const auto pick = [&](std::u16string_view from) {
    return from[random.bounded(static_cast<int>(from.size()))];
  };
  std::u16string page;
  for (int words = random.bounded(1, 12); words > 0; --words) {
    const bool shouted = random.bounded(5) == 0;
    for (int letters = random.bounded(1, 8); letters > 0; --letters) {
      page += pick(shouted ? u"ABDENORSTU" : u"abcdeilmnorstu");
    }
    if (shouted) page += pick(u"\u00C1\u00C9\u00CD\u00D3\u00DA\u00D1\u00DC\u00C3\u00C2");
    if (random.bounded(10) == 0) page += pick(u"\u00E1\u00E9\u00ED\u00F3\u00FA\u00F1\u00FC");
    if (random.bounded(4) == 0) {
      page += pick(u"\u2026\u2014\u2013\u00BB\u201D\u2019\u00B7\u00B0\u00AA\u00A9\u00A1\u00BF,.:;");
    }
    page += random.bounded(8) == 0 ? u"\r\n" : u" ";
  }
  return page;
}

// Whether the rule reads `bytes`, a saved page, as UTF-8: they start with the byte order
// mark, or they are valid UTF-8 whose every character Windows-1252 holds or lies above U+07FF.
bool readAsUtf8(const QByteArray& bytes) {
  if (bytes.startsWith("\xEF\xBB\xBF")) return true;
  const QString utf8 = QString::fromUtf8(bytes);
  if (utf8.toUtf8() != bytes) return false;
  return std::all_of(utf8.begin(), utf8.end(),
                     [](QChar c) { return c.unicode() > 0x07FF || inCp1252(c.unicode()); });
}

TEST_F(ReadDroppedFilesShould, giveASavedPageBackTheSameUnlessItHoldsUtf8WrittenAsWindows1252) {
  QRandomGenerator random(tallybird::testing::testSeed(20261222u));
  EditorState state;
  state.docName = u"Pagina";
  files::SaveFolder folder(dir_.path());
  int ambiguous = 0;
  for (int round = 0; round < 1000; ++round) {
    const std::u16string page = spanishLikePage(random);
    ASSERT_EQ(files::eSave(state, page, folder, nullptr), SaveResult::Written);
    const QString path = files::savePath(dir_.path(), state.docFile);
    const QByteArray bytes = QByteArray::fromStdString(encodeCp1252(page) + "\r\n");
    if (readAsUtf8(bytes) && QString::fromUtf8(bytes).toStdU16String() != page + u"\r\n") {
      ++ambiguous;
      continue;
    }
    EXPECT_EQ(readDroppedFiles({path}, kAll), page) << "round " << round;
  }
  std::cout << ambiguous << " of 1000 pages held UTF-8 written as Windows-1252, read as UTF-8\n";
}

TEST(DropKeepShould, beOneMoreThanTheCurrentPageAndTheFreeSlotsHold) {
  EditorState state;
  EXPECT_EQ(dropKeep(state), kPageSlots * kPageLimit + 1u);
  state.tabLast = 3;
  state.tabCurrent = 1;
  EXPECT_EQ(dropKeep(state), 6 * kPageLimit + 1u);
  state.tabLast = kLastSlot;
  EXPECT_EQ(dropKeep(state), kPageLimit + 1u);
}

}  // namespace
}  // namespace tallybird::files
