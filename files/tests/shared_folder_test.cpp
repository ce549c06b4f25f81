// SPDX-License-Identifier: MIT
// Saves in a folder two local users share: tbsaver saves, tbother owns files there or attacks.
// Run as root, the test makes the users and their group tbshare when they are missing and acts
// as each in a child process; run as anyone else, it is skipped.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "files/os_file.h"
#include "files/save_folder.h"
#include "files/temporary_file.h"
#include "files/tests/file_attributes.h"

namespace tallybird::files {
namespace {

constexpr const char* kSaver = "tbsaver";
constexpr const char* kOther = "tbother";
constexpr const char* kGroup = "tbshare";

constexpr int kMakeTries = 20;  // other tests may make the users at the same moment
constexpr auto kMakeWait = std::chrono::milliseconds(200);

// Makes the group and the two users when they are missing; whether they are there.
bool makeUsers() {
  for (int i = 0; i < kMakeTries; ++i) {
    if (::getgrnam(kGroup) && ::getpwnam(kSaver) && ::getpwnam(kOther)) return true;
    std::system(
        "{ getent group tbshare || groupadd tbshare; } >/dev/null 2>&1;"
        "for u in tbsaver tbother; do"
        "  id $u >/dev/null 2>&1 || useradd -M -N -G tbshare -s /usr/sbin/nologin $u 2>/dev/null;"
        "done");
    std::this_thread::sleep_for(kMakeWait);
  }
  return false;
}

uid_t uidOf(const char* user) { return ::getpwnam(user)->pw_uid; }
gid_t gidOf(const char* group) { return ::getgrnam(group)->gr_gid; }

// Starts `body` in a child process that runs as `user`, with the user's groups; the child's
// exit status is 0 when `body` returns true.
pid_t startAs(const char* user, const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const passwd* account = ::getpwnam(user);
  const bool became = account && ::initgroups(user, account->pw_gid) == 0 &&
                      ::setgid(account->pw_gid) == 0 && ::setuid(account->pw_uid) == 0;
  ::_exit(became && body() ? 0 : 1);
}

// Whether the child `child` ended with status 0.
bool succeeded(pid_t child) {
  int status = 0;
  return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `body` as `user` and waits for it; whether it returned true.
bool as(const char* user, const std::function<bool()>& body) {
  return succeeded(startAs(user, body));
}

// A pipe that lets one process wait until another tells it to go on.
class Signal {
 public:
  Signal() { EXPECT_EQ(::pipe(fds_.data()), 0); }
  ~Signal() {
    ::close(fds_[0]);
    ::close(fds_[1]);
  }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  void give() const { EXPECT_EQ(::write(fds_[1], "!", 1), 1); }
  bool await() const {
    char c = 0;
    return ::read(fds_[0], &c, 1) == 1;
  }

 private:
  std::array<int, 2> fds_{-1, -1};
};

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct stat statOf(const QString& path) {
  struct stat info {};
  ::lstat(QFile::encodeName(path).constData(), &info);
  return info;
}

// The save's write of `bytes` as `name` in the folder at `folder`, opened for it.
bool saveIn(const QString& folder, const QString& file, std::string_view bytes) {
  const UniqueFd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY));
  return fd && replaceWithFile(fd.get(), file, bytes);
}

class SharedFolderShould : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) {
      GTEST_SKIP() << "needs root, to make the users tbsaver and tbother and act as each";
    }
    ASSERT_TRUE(makeUsers());
    char base[] = "/tmp/tallybird-shared-XXXXXX";
    ASSERT_NE(::mkdtemp(base), nullptr);
    base_ = QString::fromLocal8Bit(base);
    ASSERT_EQ(::chmod(base, 0755), 0);
  }
  void TearDown() override {
    if (!base_.isEmpty()) QDir(base_).removeRecursively();
  }

  // A folder of root in the base that everyone may write to, sticky or not.
  QString sharedFolder(mode_t mode = 0777) const {
    const QString path = QDir(base_).filePath("compartida");
    EXPECT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
  }

  QString base_;
};

struct OwnerCase {
  const char* name;
  mode_t folderMode;
  const char* owner;     // of the file before the save
  bool groupOfTheSaver;  // the file's group is tbshare, through which the saver may write it;
                         // otherwise root's
  bool inPlace;          // the file is rewritten where it is, not replaced by a new one
};

void PrintTo(const OwnerCase& c, std::ostream* out) { *out << c.name; }

class ReplacedFileShould : public SharedFolderShould,
                           public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(ReplacedFileShould, keepItsOwnerGroupPermissionsAclAndAttributes) {
  const OwnerCase& c = GetParam();
  const QString folder = sharedFolder(c.folderMode);
  const QString path = QDir(folder).filePath("Informe.txt");
  ASSERT_TRUE(writeFile(path, "del informe\r\n"));
  const gid_t group = c.groupOfTheSaver ? gidOf(kGroup) : 0;
  ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uidOf(c.owner), group), 0);
  ASSERT_TRUE(testing::setAcl(path, "u::rw-,g::rw-,u:root:r--,m::rw-,o::---"));
  ASSERT_TRUE(testing::setAttribute(path, "user.autor", "Ana"));
  const std::string acl = testing::aclOf(path);
  const struct stat before = statOf(path);

  EXPECT_TRUE(as(kSaver, [&] { return saveIn(folder, "Informe.txt", "nuevo\r\n"); }));

  const struct stat after = statOf(path);
  EXPECT_EQ(readFile(path), QByteArray("nuevo\r\n"));
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(testing::aclOf(path), acl);
  EXPECT_EQ(testing::attributeOf(path, "user.autor"), QByteArray("Ana"));
  EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
  EXPECT_TRUE(as(c.owner, [&] { return readFile(path) == "nuevo\r\n"; })) << "its owner reads it";
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Informe.txt"});
}

const OwnerCase kOwnerCases[] = {
    {"AnotherUsersInAStickyFolder", 01777, kOther, true, true},
    {"AnotherUsersInAPlainFolder", 0777, kOther, true, true},
    {"TheSaversOfASharedGroup", 0777, kSaver, true, false},
    {"TheSaversOfAGroupTheSaverIsNotIn", 0777, kSaver, false, true},
};

INSTANTIATE_TEST_SUITE_P(Files, ReplacedFileShould, ::testing::ValuesIn(kOwnerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedFolderShould, keepANamedTemporaryUnreadableToAnotherUser) {
  const QString folder = sharedFolder();
  // As a save killed while it filled the temporary leaves it.
  ASSERT_TRUE(as(kSaver, [&] {
    const UniqueFd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY));
    std::optional<Temporary> temp = Temporary::createNamed(fd.get());
    if (!temp || !writeAll(temp->fd(), "una página privada\r\n")) return false;
    ::_exit(0);
  }));
  const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
  ASSERT_EQ(left.size(), 1);
  const QString temp = QDir(folder).filePath(left[0]);

  EXPECT_EQ(statOf(temp).st_mode & 0777, 0600u);
  EXPECT_TRUE(
      as(kOther, [&] { return ::open(QFile::encodeName(temp).constData(), O_RDONLY) < 0; }));
}

// Another user renames the saver's folder, which sits in a folder everyone may write to, and
// puts a link to a folder of their own in its place.
TEST_F(SharedFolderShould, keepSavesInTheWindowsFolderWhenItIsReplacedByALink) {
  const QString shared = sharedFolder(0777);
  const QString program = QDir(shared).filePath("programa");
  const QString moved = QDir(shared).filePath("movida");
  const QString theirs = QDir(shared).filePath("ajena");
  Signal firstSaved;
  Signal replaced;
  const pid_t saver = startAs(kSaver, [&] {
    if (!QDir().mkdir(program)) return false;
    SaveFolder window(program);
    if (!replaceWithFile(window.descriptor(), "Hola.txt", "uno\r\n")) return false;
    firstSaved.give();
    return replaced.await() && replaceWithFile(window.descriptor(), "Hola.txt", "dos\r\n");
  });
  ASSERT_TRUE(firstSaved.await());
  EXPECT_TRUE(as(kOther, [&] {
    return QFile::rename(program, moved) && QDir().mkdir(theirs) &&
           ::chmod(QFile::encodeName(theirs).constData(), 0777) == 0 &&
           QFile::link(theirs, program);
  }));
  replaced.give();

  EXPECT_TRUE(succeeded(saver));
  EXPECT_EQ(readFile(QDir(moved).filePath("Hola.txt")), QByteArray("dos\r\n"));
  EXPECT_TRUE(QDir(theirs).isEmpty()) << "0 bytes outside the save folder";
}

TEST_F(SharedFolderShould, letASaveThroughWhileAnotherUserHoldsTheFolderLocked) {
  const QString folder = sharedFolder();
  Signal locked;
  Signal release;
  const pid_t holder = startAs(kOther, [&] {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (::flock(fd, LOCK_EX) != 0) return false;
    locked.give();
    return release.await();
  });
  ASSERT_TRUE(locked.await());
  const auto start = std::chrono::steady_clock::now();

  EXPECT_TRUE(as(kSaver, [&] { return saveIn(folder, "Hola.txt", "Hola\r\n"); }));

  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  release.give();
  EXPECT_TRUE(succeeded(holder));
  EXPECT_EQ(readFile(QDir(folder).filePath("Hola.txt")), QByteArray("Hola\r\n"));
}

TEST_F(SharedFolderShould, neverRemoveAnotherUsersFileThatLooksLikeAStaleTemporary) {
  const QString folder = sharedFolder(0777);  // without the sticky bit the saver could
  const QString theirs = QDir(folder).filePath(".tallybird-Ab3xZ9");
  ASSERT_TRUE(as(kOther, [&] {
    const std::array<timespec, 2> anHourAgo{timespec{::time(nullptr) - 3600, 0},
                                            timespec{::time(nullptr) - 3600, 0}};
    return writeFile(theirs, "suyo") &&
           ::utimensat(AT_FDCWD, QFile::encodeName(theirs).constData(), anHourAgo.data(), 0) == 0;
  }));

  EXPECT_TRUE(as(kSaver, [&] { return saveIn(folder, "Hola.txt", "Hola\r\n"); }));

  EXPECT_EQ(readFile(theirs), QByteArray("suyo"));
}

// Both users save page after page at once in a folder of many files, whose clean-up takes a
// while.
TEST_F(SharedFolderShould, loseNoSaveOfTwoUsersSavingAtOnceInALargeFolder) {
  constexpr int kOtherFiles = 20000;
  constexpr int kSaves = 200;  // by each user
  const QString folder = sharedFolder(01777);
  for (int i = 0; i < kOtherFiles; ++i) {
    ASSERT_TRUE(writeFile(QDir(folder).filePath(QString("nota-%1.txt").arg(i)), ""));
  }
  const auto saveMany = [&](const char* page) {
    return [&folder, page] {
      const UniqueFd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY));
      for (int i = 0; i < kSaves; ++i) {
        const std::string bytes = std::string(page) + " " + std::to_string(i) + "\r\n";
        if (!replaceWithFile(fd.get(), QString(page) + ".txt", bytes)) return false;
      }
      return true;
    };
  };

  const pid_t saver = startAs(kSaver, saveMany("Ana"));
  const pid_t other = startAs(kOther, saveMany("Beto"));

  EXPECT_TRUE(succeeded(saver));
  EXPECT_TRUE(succeeded(other));
  EXPECT_EQ(readFile(QDir(folder).filePath("Ana.txt")), QByteArray("Ana 199\r\n"));
  EXPECT_EQ(readFile(QDir(folder).filePath("Beto.txt")), QByteArray("Beto 199\r\n"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), kOtherFiles + 2);
}

}  // namespace
}  // namespace tallybird::files
