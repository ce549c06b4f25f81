// SPDX-License-Identifier: MIT
#include "files/save_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

namespace tallybird::files {
namespace {

// Sets an environment variable while it lives, then puts back what was there.
class ScopedVariable {
 public:
  // The old value is read in the initialiser list, before the body sets the new one. A variable
  // that was unset is kept as nullopt, apart from one set to an empty value, so that the
  // destructor can tell which of the two to put back.
  ScopedVariable(const char* name, const QByteArray& value)
      : name_(name),
        old_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
    qputenv(name, value);
  }
  ~ScopedVariable() {
    if (old_) {
      qputenv(name_, *old_);
    } else {
      qunsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Just the pointer is kept, so the name must outlive the object; the fixture passes string
  // literals.
  const char* name_;
  std::optional<QByteArray> old_;
};

// Fixed answers for the check handed to chooseSaveFolder, so that the choice does not hang on who
// runs the tests or on what /opt and /usr/bin allow.
bool allowed(const QString&) { return true; }
bool refused(const QString&) { return false; }

// A user of its own: a fresh home, and desktop settings that are not the machine's.
class SaveFolderChoiceShould : public ::testing::Test {
 protected:
  // Must stay the first member: the two variables below take their values from its path. Members
  // go in reverse order, so the environment is put back before the folder is deleted.
  QTemporaryDir home_;
  ScopedVariable homeVariable_{"HOME", QFile::encodeName(home_.path())};
  ScopedVariable configVariable_{"XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(".config"))};
};

TEST_F(SaveFolderChoiceShould, keepTheProgramsFolderWhereTheUserMayCreateFiles) {
  const SaveFolder folder = chooseSaveFolder("/opt/tallybird", allowed);
  EXPECT_EQ(folder.path, "/opt/tallybird");
  EXPECT_FALSE(folder.makeOnSave);
}

TEST_F(SaveFolderChoiceShould, otherwiseTakeTallybirdInTheDocumentsFolderToBeMadeOnSave) {
  const SaveFolder folder = chooseSaveFolder("/usr/bin", refused);
  EXPECT_EQ(folder.path, home_.filePath("Documents/Tallybird"));
  EXPECT_TRUE(folder.makeOnSave);
  // Choosing a folder must leave the disk alone; makeOnSave just records that it is still to be
  // made.
  EXPECT_FALSE(QFileInfo::exists(folder.path));
}

TEST_F(SaveFolderChoiceShould, followTheDocumentsFolderTheDesktopNames) {
  ASSERT_TRUE(QDir(home_.path()).mkpath(".config"));
  QFile dirs(home_.filePath(".config/user-dirs.dirs"));
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  // $HOME stands unexpanded in the file, so the expected path also depends on the HOME that the
  // fixture sets.
  dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
  dirs.close();
  EXPECT_EQ(chooseSaveFolder("/usr/bin", refused).path, home_.filePath("Documentos/Tallybird"));
}

TEST(MayCreateFilesInShould, acceptAnExistingFolderOnly) {
  QTemporaryDir dir;
  QFile file(dir.filePath("nota.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  EXPECT_TRUE(mayCreateFilesIn(dir.path()));
  EXPECT_FALSE(mayCreateFilesIn(dir.filePath("falta")));
  EXPECT_FALSE(mayCreateFilesIn(file.fileName()));
}

TEST(MayCreateFilesInShould, refuseAFolderWithoutWritePermission) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere, whatever the permission bits";
  QTemporaryDir dir;
  // The owner may still list and enter the folder, so a refusal can come from the missing write
  // bit alone.
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
  EXPECT_FALSE(mayCreateFilesIn(dir.path()));
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(MakeForSaveShould, makeOnlyAFolderMeantToBeMadeWithTheFoldersAboveIt) {
  QTemporaryDir dir;
  // Neither Documents nor Tallybird exists in the fresh folder, so two levels have to be made.
  makeForSave({dir.filePath("Documents/Tallybird"), true});
  EXPECT_TRUE(QFileInfo(dir.filePath("Documents/Tallybird")).isDir());
  makeForSave({dir.filePath("programa"), false});
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("programa")));
}

}  // namespace
}  // namespace tallybird::files
