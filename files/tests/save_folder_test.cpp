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

constexpr const char* kEntry = "com.brindlewood.Tallybird.desktop";

// A copy of the program in a tree of folders, as a build, an unpacking or an install leaves it.
struct CopyCase {
  const char* name;
  const char* programFolder;  // in the tree
  const char* desktopEntry;   // the file laid down beside it, in the tree; empty for none
  bool mayCreateFiles;        // in the program's folder: root may, a user mostly not
  bool savesInProgramFolder;
};

const CopyCase kCopyCases[] = {
    {"BuildFolder", "src/build/release", "src/build/release/data/X.desktop", true, true},
    {"UnpackedFolder", "home/ana/tallybird-4", "", true, true},
    {"UnpackedWhereTheUserMayNotWrite", "srv/tallybird-4", "", false, false},
    {"CopiedByHandBesideOtherPrograms", "usr/local/bin",
     "usr/local/share/applications/otro.desktop", true, true},
    {"UsrAsRoot", "usr/bin", "usr/share/applications/X.desktop", true, false},
    {"UsrAsAUser", "usr/bin", "usr/share/applications/X.desktop", false, false},
    {"UsrLibexecAsRoot", "usr/libexec/tallybird", "usr/share/applications/X.desktop", true, false},
    {"UsrLibexecAsAUser", "usr/libexec/tallybird", "usr/share/applications/X.desktop", false,
     false},
    {"LocalAsItsUser", "home/ana/.local/bin", "home/ana/.local/share/applications/X.desktop", true,
     false},
    {"LocalLibexecAsItsUser", "home/ana/.local/libexec/tallybird",
     "home/ana/.local/share/applications/X.desktop", true, false},
    {"OptAsRoot", "opt/tallybird/bin", "opt/tallybird/share/applications/X.desktop", true, false},
    {"OptAsAUser", "opt/tallybird/bin", "opt/tallybird/share/applications/X.desktop", false, false},
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

// A user of its own: a fresh home, and desktop settings that are not the machine's.
class OwnHome {
 protected:
  // Must stay the first member: the two variables below take their values from its path. Members
  // go in reverse order, so the environment is put back before the folder is deleted.
  QTemporaryDir home_;
  ScopedVariable homeVariable_{"HOME", QFile::encodeName(home_.path())};
  ScopedVariable configVariable_{"XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(".config"))};
};

class SaveFolderChoiceShould : public ::testing::TestWithParam<CopyCase>, protected OwnHome {};

TEST_P(SaveFolderChoiceShould, keepTheProgramsFolderOnlyForACopyThatIsNotInstalled) {
  const CopyCase& c = GetParam();
  QTemporaryDir tree;
  const QDir root(tree.path());
  ASSERT_TRUE(root.mkpath(c.programFolder));
  if (*c.desktopEntry) {
    QString entry = QString::fromUtf8(c.desktopEntry).replace("X.desktop", kEntry);
    ASSERT_TRUE(root.mkpath(QFileInfo(root.filePath(entry)).path()));
    QFile file(root.filePath(entry));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QString program = root.filePath(c.programFolder);

  const SaveFolder folder = chooseSaveFolder(program, c.mayCreateFiles ? allowed : refused);

  EXPECT_EQ(folder.path(),
            c.savesInProgramFolder ? program : home_.filePath("Documents/Tallybird"));
  EXPECT_EQ(folder.makeOnSave(), !c.savesInProgramFolder);
  EXPECT_EQ(QFileInfo::exists(home_.filePath("Documents")), false) << "made before a save";
}

INSTANTIATE_TEST_SUITE_P(Copies, SaveFolderChoiceShould, ::testing::ValuesIn(kCopyCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DocumentsFolderShould : public ::testing::Test, protected OwnHome {};

TEST_F(DocumentsFolderShould, beTheOneTheDesktopNames) {
  ASSERT_TRUE(QDir(home_.path()).mkpath(".config"));
  QFile dirs(home_.filePath(".config/user-dirs.dirs"));
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
  dirs.close();
  EXPECT_EQ(chooseSaveFolder("/usr/bin", refused).path(), home_.filePath("Documentos/Tallybird"));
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

}  // namespace
}  // namespace tallybird::files
