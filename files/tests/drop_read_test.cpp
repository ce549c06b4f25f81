#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <string>
#include <thread>

#include "core/editor_state.h"
#include "files/drop.h"

namespace tallybird::files {
namespace {

constexpr std::size_t kAll = 1000000;  // characters: more than any drop here holds

class ReadDroppedFiles : public testing::Test {
 protected:
  QString file(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(dir_.path()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  QString folder(const QString& name) {
    QDir(dir_.path()).mkdir(name);
    return QDir(dir_.path()).filePath(name);
  }

  QTemporaryDir dir_;
};

TEST_F(ReadDroppedFiles, JoinsTheFilesInTheOrderGiven) {
  const QString x = file("x.txt", "x\r\ny\r\n");
  const QString z = file("z.txt", "z\nw\n");
  EXPECT_EQ(readDroppedFiles({x, z}, kAll), u"x\r\nyz\r\nw");
  EXPECT_EQ(readDroppedFiles({z, x}, kAll), u"z\r\nwx\r\ny");
}

TEST_F(ReadDroppedFiles, AnEmptyFileAloneGivesAnEmptyText) {
  EXPECT_EQ(readDroppedFiles({file("empty.txt", "")}, kAll), u"");
}

TEST_F(ReadDroppedFiles, WhatIsNotARegularFileEndsTheDropWithNothing) {
  const QString a = file("a.txt", "a");
  const QString dir = folder("carpeta");
  EXPECT_EQ(readDroppedFiles({dir}, kAll), std::nullopt);
  EXPECT_EQ(readDroppedFiles({a, dir}, kAll), std::nullopt);
  EXPECT_EQ(readDroppedFiles({dir, a}, kAll), std::nullopt);
  EXPECT_EQ(readDroppedFiles({a, QDir(dir_.path()).filePath("missing.txt")}, kAll), std::nullopt);
  EXPECT_EQ(readDroppedFiles({QStringLiteral("/dev/null")}, kAll), std::nullopt);
  // Even after the kept text is complete, a later folder still ends the drop.
  EXPECT_EQ(readDroppedFiles({a, dir}, 0), std::nullopt);
}

TEST_F(ReadDroppedFiles, AFifoEndsTheDropWithoutWaitingForAWriter) {
  const QString fifo = QDir(dir_.path()).filePath("fifo");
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

TEST_F(ReadDroppedFiles, AnUnreadableFileEndsTheDropWithNothing) {
  const QString secret = file("secret.txt", "secret");
  ASSERT_TRUE(QFile::setPermissions(secret, QFileDevice::WriteOwner));
  QFile probe(secret);
  if (probe.open(QIODevice::ReadOnly)) GTEST_SKIP() << "running as root: the file stays readable";
  EXPECT_EQ(readDroppedFiles({file("a.txt", "a"), secret}, kAll), std::nullopt);
}

TEST_F(ReadDroppedFiles, ALargeFileKeepsTheStartOfWhatAWholeReadGives) {
  QByteArray bytes;
  for (int i = 0; i < 40000; ++i) bytes += "l\xC3\xADnea " + QByteArray::number(i) + "\n";
  const QString big = file("big.txt", bytes);
  const auto whole = readDroppedFiles({big}, kAll);
  ASSERT_TRUE(whole);
  ASSERT_GT(whole->size(), 400000u);

  for (const std::size_t keep : {std::size_t{10001}, std::size_t{90001}}) {
    const auto kept = readDroppedFiles({big, file("after.txt", "after")}, keep);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, whole->substr(0, keep));
  }
}

TEST(DropKeep, IsOneMoreThanTheCurrentPageAndTheFreeSlotsHold) {
  EditorState state;
  EXPECT_EQ(dropKeep(state), 90001u);
  state.tabLast = 3;
  state.tabCurrent = 1;
  EXPECT_EQ(dropKeep(state), 60001u);
  state.tabLast = kLastSlot;
  EXPECT_EQ(dropKeep(state), 10001u);
}

}  // namespace
}  // namespace tallybird::files
