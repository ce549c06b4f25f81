// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <array>
#include <list>
#include <map>
#include <optional>
#include <string>

#include "core/editor_state.h"
#include "files/save.h"
#include "files/tests/file_attributes.h"
#include "files/tests/save_loop.h"
#include "files/write_signals.h"
#include "test_support/seed.h"
#include "test_support/toolkit.h"
#include "toolkit/message_box.h"

using namespace tallybird;
using files::SaveResult;
using testing::u;
using toolkit::Message;
using toolkit::MsgAnswer;
using toolkit::MsgButtons;
using toolkit::MsgIcon;
using toolkit::ScriptedMessages;

// Lets a std::u16string travel through a QTest data table, from addColumn to QFETCH.
Q_DECLARE_METATYPE(std::u16string)

namespace {

const QString kQuestion =
    QStringLiteral("Ya existe un archivo con el mismo nombre, ¿desea sobreescribirlo?");
const QString kFailure = QStringLiteral("No se pudo guardar el documento.");
// Compared whole with what ScriptedMessages recorded, so a changed text, icon or set of buttons
// fails a test.
const Message kAsked{kQuestion, MsgIcon::Question, MsgButtons::YesNo};
const Message kFailed{kFailure, MsgIcon::None, MsgButtons::Ok};

// A file that cannot be opened gives the text "<missing>" instead of an error, so a comparison of
// contents also shows a lost file. faultAfterKill looks for this very text.
QByteArray readBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// Replaces what the file held. A failed check here marks the test as failed but by default returns
// from this helper, not from the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// Hidden names are listed too, as the temporaries of a save begin with a dot; without them a
// left-over would go unnoticed.
QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Whether this process can still create a file in `folder`: root is not stopped by
// permission bits.
bool canCreateIn(const QString& folder) {
  // Tries it out instead of reading the permission bits, and removes the probe again so that later
  // listings of the folder do not show it.
  QFile probe(folder + "/probe");
  if (!probe.open(QIODevice::WriteOnly)) return false;
  probe.remove();
  return true;
}

// While it lives, no file of this process may grow beyond `bytes`: writes fail as on a full
// disk, for root too, once the program ignores the signal such a write raises.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// Below the 1002 bytes that the failing save would write (1000 letters and CR LF), so that its
// write cannot finish.
constexpr rlim_t kSmallFile = 64;  // bytes

// The bytes the system calls take for a path. Their number, not that of the characters, counts
// towards the length limit of a file name.
QByteArray nativeName(const QString& path) { return QFile::encodeName(path); }

// The file type and permission bits at `path`, not following a link; 0 when nothing is there.
mode_t modeAt(const QString& path) {
  // lstat describes a link itself, so a link left in place is not mistaken for the regular file it
  // points to.
  struct stat info {};
  return ::lstat(nativeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// What the link at the file's name points to, outside the save folder. Writing through the link
// would change the file, create the missing one, or block on a FIFO that nobody reads.
enum class LinkTarget { FileOutside, NothingOutside, FifoOutside };

// The folder's descriptor, locked shared as a running save holds it, until it goes.
class SaveRunningIn {
 public:
  // flock locks belong to the open file description, not to the process. This separate open
  // therefore counts as another holder, even for a save called in the same process: it can share
  // the lock but cannot get it exclusively.
  explicit SaveRunningIn(const QString& folder)
      : fd_(::open(nativeName(folder).constData(), O_RDONLY | O_DIRECTORY)) {
    ::flock(fd_, LOCK_SH);
  }
  // Closing the one descriptor of this description also releases the lock.
  ~SaveRunningIn() { ::close(fd_); }
  SaveRunningIn(const SaveRunningIn&) = delete;
  SaveRunningIn& operator=(const SaveRunningIn&) = delete;

 private:
  int fd_;
};

// Run 3 starts at version 3000000 and run 4 at 4000000, so a version number tells which run wrote
// it as long as a run writes fewer than a million.
constexpr long kRunVersions = 1000000;  // versions a run of the save loop may number
constexpr int kKills = 300;             // runs of the save loop killed, unless TALLYBIRD_KILLS says
constexpr quint32 kKillWithinUs = 40000;  // µs within which a run is killed
constexpr int kFirstSaveMs = 10000;       // ms a run may take to start saving
// Must match the prefix that the save gives its temporaries; the kill test plants and finds them
// by it.
const QString kTempPrefix = QStringLiteral(".tallybird-");

// One run of the save loop program, which saves the page `name` in `folder` version after
// version from `first` on, until it is killed.
class SaveLoopRun {
 public:
  SaveLoopRun(const QString& folder, const QString& name, long first) {
    // The program is built beside the test, which may run from a copy.
    process_.start(QCoreApplication::applicationDirPath() + QStringLiteral("/save_loop"),
                   {folder, name, QString::number(first)});
    process_.waitForStarted();
  }

  // Waits until the run has written its first version, or has stopped.
  void waitForItsFirstSave() { process_.waitForReadyRead(kFirstSaveMs); }

  // Kills the run; whether it was still saving (it stops by itself only when a save fails).
  bool kill() {
    // A run ended by the signal counts as a crash exit, while one that returned 1 after a failed
    // save has exited normally and gives false. Waiting for the end also makes sure that the run
    // writes nothing more to its file.
    process_.kill();
    process_.waitForFinished();
    return process_.exitStatus() == QProcess::CrashExit;
  }

  // The last version the run announced as written; nothing when it wrote none.
  std::optional<long> lastWritten() {
    // Call it after kill(), when the output is complete; it reads the output away, so a second
    // call finds none. "3000000\n3000001\n" gives 3000001. Empty output still splits into one
    // empty item, so back() is valid, and its failed conversion gives nothing.
    const QList<QByteArray> lines = process_.readAllStandardOutput().trimmed().split('\n');
    bool isNumber = false;
    const long last = lines.back().toLong(&isNumber);
    return isNumber ? std::optional<long>(last) : std::nullopt;
  }

 private:
  QProcess process_;
};

// The version of the save loop's page `name` that `bytes` hold whole, as the save writes it;
// nothing when they hold anything else, such as a page cut short or mixed from two versions.
std::optional<long> wholeVersion(const QByteArray& bytes, const QString& name) {
  // Splits just the head of the page, as the rest is one long run of a letter. Three words are
  // required: the second blank proves that the number was not cut short. "Hola 3000001 rrr..."
  // gives the name, 3000001 and the start of the run.
  const QList<QByteArray> words = bytes.left(name.size() + 24).split(' ');
  bool isNumber = false;
  const long version = words.size() > 2 ? words[1].toLong(&isNumber) : 0;
  if (!isNumber || words[0] != name.toLatin1()) return std::nullopt;
  // Builds the page again from its number and compares each byte. Version 3000001 has 200400
  // letters r (3000001 % 7 is 4, % 26 is 17), so a lost tail or a piece of another version makes
  // the two differ.
  return bytes == QByteArray::fromStdString(saveLoopPage(name.toStdString(), version))
             ? std::optional<long>(version)
             : std::nullopt;
}

// Makes the file at `path` look an hour old, as a temporary a save killed long ago left.
void makeStale(const QString& path) {
  const timespec anHourAgo{::time(nullptr) - 3600, 0};
  const std::array<timespec, 2> times{anHourAgo, anHourAgo};
  QCOMPARE(::utimensat(AT_FDCWD, nativeName(path).constData(), times.data(), AT_SYMLINK_NOFOLLOW),
           0);
}

// The temporaries of saves in `folder`.
QStringList temporaries(const QString& folder) {
  // Anchored at the start and escaped, so that the dot of the prefix stands for a dot and a name
  // that merely contains the prefix does not count.
  return entries(folder).filter(QRegularExpression("^" + QRegularExpression::escape(kTempPrefix)));
}

// What is wrong with the file of the page `name` in `folder` after the kill of a run that saved
// it from version `first` on and announced `last` as written, when the file held `held` before
// the run; empty when nothing. Sets `held` to the version the file holds now.
QString faultAfterKill(const QString& folder, const QString& name, long first,
                       std::optional<long> last, std::optional<long>& held) {
  const QByteArray bytes = readBytes(QDir(folder).filePath(name + ".txt"));
  // A missing file is in order just while nothing has ever been saved under the name: a run may be
  // killed before its first save is done.
  if (bytes == "<missing>") return last || held ? "the saved file is gone" : "";
  const std::optional<long> now = wholeVersion(bytes, name);
  if (!now) return "the file holds no whole version";
  // The last version written, or the next one when its save was killed after the rename.
  const bool earlier = last ? *now == *last || *now == *last + 1 : *now == held || *now == first;
  // After an announced 3000005 the file may hold 3000005 or 3000006. When nothing was announced,
  // it may still hold what it held before the run, or `first`, whose save was done but not yet
  // announced.
  if (!earlier) return QString("the file holds version %1, not the last one written").arg(*now);
  // Carries the version over to the next run of this page, which may be killed before it replaces
  // the file.
  held = now;
  return {};
}

// The ways a save is made to fail; the test's switch prepares the folder and the state for each.
enum class Failure {
  TabInName,
  NameTooLong,
  FolderInTheWay,
  FolderGone,
  DiskFull,
  ReadOnlyFolder,
  ReadOnlyFile
};

}  // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// be done at global scope.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(LinkTarget)

class SaveTest : public QObject {
  Q_OBJECT

 private:
  // Both folders live as long as the test object and are shared by its tests. init() empties this
  // one; a test that puts something into the other has to remove it itself.
  QTemporaryDir dir_;
  QTemporaryDir outside_;
  QWidget owner_;

  files::SaveFolder saveFolder_{dir_.path()};

  QString folder() const { return dir_.path(); }
  // A save from the window whose folder is the test's.
  SaveResult save(EditorState& state, std::u16string_view text) {
    return files::eSave(state, text, saveFolder_, &owner_);
  }

 private slots:
  // As the program does first.
  void initTestCase() { files::ignoreWriteSignals(); }

  // QTest calls this before each test and each row of its data, so a row starts with an empty
  // folder even when the one before it failed halfway.
  void init() {
    QDir d(folder());
    for (const QString& e : entries(folder())) {
      // Gives the owner full access first, as an entry may have been left read-only and a folder
      // without write permission cannot be emptied.
      QFile::setPermissions(
          d.filePath(e), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      // An entry can be a folder: the row "folder in the way" makes one called Hola.txt, with a
      // file in it.
      QFileInfo(d.filePath(e)).isDir() ? QDir(d.filePath(e)).removeRecursively()
                                       : QFile::remove(d.filePath(e));
    }
    QVERIFY(entries(folder()).isEmpty());
  }

  void savedFileShouldHoldThePageTextThenCrLfInWindows1252_data() {
    QTest::addColumn<QString>("docName");
    QTest::addColumn<std::u16string>("text");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("one word") << "Hola" << std::u16string(u"Hola") << "Hola.txt"
                              << QByteArray("Hola\r\n");
    QTest::newRow("empty page") << "Nuevo" << std::u16string() << "Nuevo.txt" << QByteArray("\r\n");
    QTest::newRow("lines and a lone line feed")
        << "uno" << std::u16string(u"uno\r\ndos\ntres\r\n") << "uno.txt"
        << QByteArray("uno\r\ndos\ntres\r\n\r\n");
    QTest::newRow("accents and Windows-only characters")
        << "Qu\u00E9" << std::u16string(u"Qu\u00E9 \u00F1\u20AC \u201Cs\u00ED\u201D \u2014 \u2026")
        << "Qu\u00E9.txt" << QByteArray("Qu\xE9 \xF1\x80 \x93s\xED\x94 \x97 \x85\r\n");
    QTest::newRow("characters the code page lacks")
        << "x" << std::u16string(u"\u0100\u3042\U0001F600.") << "x.txt" << QByteArray("???.\r\n");
    QTest::newRow("filtered name")
        << "a/b:c" << std::u16string(u"a/b:c d") << "a-b.c.txt" << QByteArray("a/b:c d\r\n");
    QTest::newRow("question mark in the name") << "Qu\u00E9?" << std::u16string(u"Qu\u00E9?")
                                               << "Qu\u00E9\u00BF.txt" << QByteArray("Qu\xE9?\r\n");
  }
  void savedFileShouldHoldThePageTextThenCrLfInWindows1252() {
    QFETCH(QString, docName);
    QFETCH(std::u16string, text);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    ScriptedMessages boxes;
    EditorState state;
    state.docName = u(docName);

    QCOMPARE(save(state, text), SaveResult::Written);

    QCOMPARE(entries(folder()), QStringList{fileName});
    QCOMPARE(readBytes(QDir(folder()).filePath(fileName)), bytes);
    QCOMPARE(state.lastSaved, state.docFile);
    QVERIFY(boxes.shown().empty());
  }

  void savingWithoutADocumentNameShouldWriteAndShowNothing() {
    ScriptedMessages boxes;
    EditorState state;
    state.lastSaved = u"Hola";

    QCOMPARE(save(state, u"   "), SaveResult::NotWritten);

    QVERIFY(entries(folder()).isEmpty());
    QVERIFY(boxes.shown().empty());
    QCOMPARE(state.lastSaved, std::u16string(u"Hola"));
  }

  void existingFileShouldBeReplacedOnlyAsTheAnswersAllow_data() {
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("lastSaved");
    QTest::addColumn<MsgAnswer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");

    QTest::newRow("no file") << false << "" << MsgAnswer::No << false << true;
    QTest::newRow("no file, saved before") << false << "Hola" << MsgAnswer::No << false << true;
    QTest::newRow("someone else's file, Yes") << true << "" << MsgAnswer::Yes << true << true;
    QTest::newRow("someone else's file, No") << true << "" << MsgAnswer::No << true << false;
    QTest::newRow("after another save, No") << true << "Adios" << MsgAnswer::No << true << false;
    QTest::newRow("this window's last save") << true << "Hola" << MsgAnswer::No << false << true;
    QTest::newRow("last save differs in case") << true << "hola" << MsgAnswer::No << true << false;
  }
  void existingFileShouldBeReplacedOnlyAsTheAnswersAllow() {
    QFETCH(bool, fileExists);
    QFETCH(QString, lastSaved);
    QFETCH(MsgAnswer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    const QString path = QDir(folder()).filePath("Hola.txt");
    const QByteArray before = "an older and longer text\r\n";
    if (fileExists) writeBytes(path, before);
    ScriptedMessages boxes;
    boxes.answer(answer);
    EditorState state;
    state.docName = u"Hola";
    state.lastSaved = u(lastSaved);

    const SaveResult result = save(state, u"Hola");

    QCOMPARE(boxes.shown(), asked ? std::vector{kAsked} : std::vector<Message>{});
    if (asked) QCOMPARE(boxes.owners()[0], &owner_);
    QCOMPARE(result, written ? SaveResult::Written : SaveResult::NotWritten);
    QCOMPARE(readBytes(path), written ? QByteArray("Hola\r\n") : before);
    QCOMPARE(state.lastSaved, written ? std::u16string(u"Hola") : u(lastSaved));
    QCOMPARE(entries(folder()), QStringList{"Hola.txt"});
  }

  void laterSavesOfAReplacedFileShouldNotAskAgain() {
    writeBytes(QDir(folder()).filePath("Hola.txt"), "ajeno\r\n");
    ScriptedMessages boxes;
    boxes.answer(MsgAnswer::Yes);
    EditorState state;
    state.docName = u"Hola";

    QCOMPARE(save(state, u"Hola mundo"), SaveResult::Written);
    QCOMPARE(save(state, u"Hola"), SaveResult::Written);

    QCOMPARE(boxes.shown(), std::vector{kAsked});
    QCOMPARE(readBytes(QDir(folder()).filePath("Hola.txt")), QByteArray("Hola\r\n"));
  }

  void refusingAnotherFileShouldKeepTheLastSaveForTheNextSave() {
    writeBytes(QDir(folder()).filePath("Adios.txt"), "ajeno\r\n");
    ScriptedMessages boxes;
    boxes.answer(MsgAnswer::No);
    EditorState state;

    state.docName = u"Hola";
    QCOMPARE(save(state, u"Hola"), SaveResult::Written);
    state.docName = u"Adios";
    QCOMPARE(save(state, u"Adios"), SaveResult::NotWritten);
    QCOMPARE(boxes.shown(), std::vector{kAsked});
    state.docName = u"Hola";
    QCOMPARE(save(state, u"Hola otra vez"), SaveResult::Written);

    QCOMPARE(boxes.shown(), std::vector{kAsked});
    QCOMPARE(state.lastSaved, std::u16string(u"Hola"));
    QCOMPARE(readBytes(QDir(folder()).filePath("Adios.txt")), QByteArray("ajeno\r\n"));
    QCOMPARE(readBytes(QDir(folder()).filePath("Hola.txt")), QByteArray("Hola otra vez\r\n"));
  }

  void failedSaveShouldShowTheMessageOnceAndKeepTheEarlierFile_data() {
    QTest::addColumn<Failure>("failure");
    QTest::newRow("tab in the name") << Failure::TabInName;
    QTest::newRow("name too long") << Failure::NameTooLong;
    QTest::newRow("folder in the way") << Failure::FolderInTheWay;
    QTest::newRow("program folder gone") << Failure::FolderGone;
    QTest::newRow("disk full") << Failure::DiskFull;
    QTest::newRow("read-only folder") << Failure::ReadOnlyFolder;
    QTest::newRow("read-only file") << Failure::ReadOnlyFile;
  }
  void failedSaveShouldShowTheMessageOnceAndKeepTheEarlierFile() {
    QFETCH(Failure, failure);
    const QDir d(folder());
    std::optional<files::SaveFolder> elsewhere;
    EditorState state;
    state.docName = u"Hola";
    state.lastSaved = u"Hola";
    const QByteArray earlier = "earlier\r\n";
    QString earlierPath = d.filePath("Hola.txt");
    switch (failure) {
      case Failure::TabInName:
        state.docName = u"Ho\tla";
        earlierPath = d.filePath("Ho\tla.txt");
        writeBytes(earlierPath, earlier);
        break;
      case Failure::NameTooLong:
        state.docName = std::u16string(300, u'a');
        earlierPath.clear();
        break;
      case Failure::FolderInTheWay:
        QVERIFY(d.mkdir("Hola.txt"));
        earlierPath = d.filePath("Hola.txt/inside");
        writeBytes(earlierPath, earlier);
        state.lastSaved.clear();
        break;
      case Failure::FolderGone:
        // The window opened its folder, which was removed since.
        QVERIFY(d.mkdir("gone"));
        elsewhere.emplace(d.filePath("gone"));
        QVERIFY(d.rmdir("gone"));
        earlierPath.clear();
        break;
      case Failure::DiskFull:
        writeBytes(earlierPath, earlier);
        break;
      case Failure::ReadOnlyFolder:
        writeBytes(earlierPath, earlier);
        QVERIFY(QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (canCreateIn(folder())) {
          QFile::setPermissions(
              folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
          QSKIP("running as root: permission bits do not stop this process from writing");
        }
        break;
      case Failure::ReadOnlyFile: {
        writeBytes(earlierPath, earlier);
        QVERIFY(QFile::setPermissions(earlierPath, QFileDevice::ReadOwner));
        QFile probe(earlierPath);
        if (probe.open(QIODevice::Append)) {
          QSKIP("running as root: permission bits do not stop this process from writing");
        }
        break;
      }
    }
    const QStringList before = entries(folder());
    ScriptedMessages boxes;  // a question is answered Yes

    std::optional<FileSizeLimit> full;
    if (failure == Failure::DiskFull) full.emplace(kSmallFile);
    const SaveResult result = files::eSave(state, std::u16string(1000, u'x'),
                                           elsewhere ? *elsewhere : saveFolder_, &owner_);
    full.reset();
    QFile::setPermissions(folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(result, SaveResult::Failed);
    // A folder of the file's name is found by the lookup, so the question comes first.
    const std::vector<Message> expected =
        failure == Failure::FolderInTheWay ? std::vector{kAsked, kFailed} : std::vector{kFailed};
    QCOMPARE(boxes.shown(), expected);
    QCOMPARE(boxes.owners().back(), &owner_);
    QCOMPARE(state.lastSaved,
             failure == Failure::FolderInTheWay ? std::u16string() : std::u16string(u"Hola"));
    if (!earlierPath.isEmpty()) QCOMPARE(readBytes(earlierPath), earlier);
    QCOMPARE(entries(folder()), before);
  }

  void aLinkAtTheNameShouldBeReplacedByTheSavedFileLeavingItsTargetAlone_data() {
    QTest::addColumn<LinkTarget>("target");
    QTest::newRow("a file in another folder") << LinkTarget::FileOutside;
    QTest::newRow("nothing: a dangling link") << LinkTarget::NothingOutside;
    QTest::newRow("a FIFO standing in for a device") << LinkTarget::FifoOutside;
  }
  void aLinkAtTheNameShouldBeReplacedByTheSavedFileLeavingItsTargetAlone() {
    QFETCH(LinkTarget, target);
    const QString victim = QDir(outside_.path()).filePath("victim.txt");
    QFile::remove(victim);
    if (target == LinkTarget::FileOutside) writeBytes(victim, "ajeno\r\n");
    if (target == LinkTarget::FifoOutside)
      QCOMPARE(::mkfifo(nativeName(victim).constData(), 0600), 0);
    const mode_t victimBefore = modeAt(victim);
    const QString path = QDir(folder()).filePath("Hola.txt");
    QCOMPARE(::symlink(nativeName(victim).constData(), nativeName(path).constData()), 0);
    ScriptedMessages boxes;  // Yes to the question
    EditorState state;
    state.docName = u"Hola";

    QCOMPARE(save(state, u"Hola x"), SaveResult::Written);

    QCOMPARE(boxes.shown(), std::vector{kAsked});
    QVERIFY(S_ISREG(modeAt(path)));
    QCOMPARE(readBytes(path), QByteArray("Hola x\r\n"));
    QCOMPARE(modeAt(victim), victimBefore);
    if (target == LinkTarget::FileOutside) QCOMPARE(readBytes(victim), QByteArray("ajeno\r\n"));
    QCOMPARE(entries(folder()), QStringList{"Hola.txt"});
    QFile::remove(victim);
  }

  void namesOf240To255BytesShouldSaveTwiceInARow_data() {
    QTest::addColumn<QString>("docName");
    QTest::addColumn<int>("bytes");  // of the file's name, ".txt" included
    QTest::newRow("240 ASCII") << QString(236, 'a') << 240;
    QTest::newRow("251 ASCII") << QString(247, 'a') << 251;
    QTest::newRow("255 ASCII") << QString(251, 'a') << 255;
    QTest::newRow("255 with two-byte letters") << QString(125, u'\u00E9') + "a" << 255;
    QTest::newRow("255 with three-byte signs") << QString(83, u'\u20AC') + "ab" << 255;
  }
  void namesOf240To255BytesShouldSaveTwiceInARow() {
    QFETCH(QString, docName);
    QFETCH(int, bytes);
    const QString name = docName + ".txt";
    QCOMPARE(nativeName(name).size(), bytes);
    ScriptedMessages boxes;
    EditorState state;
    state.docName = u(docName);

    QCOMPARE(save(state, u"primera"), SaveResult::Written);
    QCOMPARE(save(state, u"segunda"), SaveResult::Written);

    QVERIFY(boxes.shown().empty());
    QCOMPARE(entries(folder()), QStringList{name});
    QCOMPARE(readBytes(QDir(folder()).filePath(name)), QByteArray("segunda\r\n"));
  }

  void aReplacedFileShouldKeepItsPermissionBits() {
    const QString path = QDir(folder()).filePath("Hola.txt");
    ScriptedMessages boxes;
    EditorState state;
    state.docName = u"Hola";
    for (const mode_t bits : {0600, 0640, 0604, 0666}) {
      writeBytes(path, "antes\r\n");
      QCOMPARE(::chmod(nativeName(path).constData(), bits), 0);

      QCOMPARE(save(state, u"Hola"), SaveResult::Written);

      QCOMPARE(modeAt(path) & 0777, bits);
      QCOMPARE(readBytes(path), QByteArray("Hola\r\n"));
    }
  }

  void aNewFileShouldTakeTheUsualPermissions() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ScriptedMessages boxes;
    EditorState state;
    state.docName = u"Hola";

    QCOMPARE(save(state, u"Hola"), SaveResult::Written);

    QCOMPARE(modeAt(QDir(folder()).filePath("Hola.txt")) & 0777, 0666 & ~mask);
  }

  void aReplacedFileShouldKeepItsAclAndExtendedAttributes() {
    const QString path = QDir(folder()).filePath("Hola.txt");
    writeBytes(path, "antes\r\n");
    QVERIFY(testing::setAcl(path, "u::rw-,g::r--,g:root:rw-,u:root:r--,m::rw-,o::---"));
    QVERIFY(testing::setAttribute(path, "user.autor", "Ana"));
    const std::string acl = testing::aclOf(path);
    ScriptedMessages boxes;
    EditorState state;
    state.docName = u"Hola";
    state.lastSaved = u"Hola";

    QCOMPARE(save(state, u"Hola"), SaveResult::Written);

    QCOMPARE(readBytes(path), QByteArray("Hola\r\n"));
    QCOMPARE(testing::aclOf(path), acl);
    QCOMPARE(testing::attributeOf(path, "user.autor"), QByteArray("Ana"));
  }

  void aNewFileShouldTakeTheFoldersDefaultAcl() {
    QVERIFY(testing::setAcl(folder(), "u::rwx,g::r-x,g:root:rwx,m::rwx,o::---", ACL_TYPE_DEFAULT));
    ScriptedMessages boxes;
    EditorState state;
    state.docName = u"Hola";

    QCOMPARE(save(state, u"Hola"), SaveResult::Written);

    const QString path = QDir(folder()).filePath("Hola.txt");
    QCOMPARE(QString::fromStdString(testing::aclOf(path)),
             QString("u::rw-,g::r-x,g:0:rwx,m::rw-,o::---"));
    QVERIFY(::acl_delete_def_file(nativeName(folder()).constData()) == 0);
  }

  // The window's folder sits in a folder others may write to: it is renamed, and a link to
  // another folder takes its place.
  void savesShouldStayInTheWindowsFolderWhenItsPathLeadsElsewhere() {
    const QDir d(folder());
    QVERIFY(d.mkdir("programa") && d.mkdir("otra"));
    files::SaveFolder window(d.filePath("programa"));
    ScriptedMessages boxes;
    EditorState state;
    state.docName = u"Hola";
    QCOMPARE(files::eSave(state, u"Hola uno", window, &owner_), SaveResult::Written);
    QVERIFY(QFile::rename(d.filePath("programa"), d.filePath("movida")));
    QVERIFY(QFile::link(d.filePath("otra"), d.filePath("programa")));

    QCOMPARE(files::eSave(state, u"Hola dos", window, &owner_), SaveResult::Written);

    QVERIFY(boxes.shown().empty());
    QCOMPARE(readBytes(d.filePath("movida/Hola.txt")), QByteArray("Hola dos\r\n"));
    QVERIFY(entries(d.filePath("otra")).isEmpty());
  }

  void aFolderTheSavesMakeShouldBeMadeAgainOnceRemoved() {
    const QString documents = QDir(folder()).filePath("Documentos/Tallybird");
    files::SaveFolder window(documents, true);
    ScriptedMessages boxes;
    EditorState state;
    state.docName = u"Hola";
    QCOMPARE(files::eSave(state, u"Hola uno", window, &owner_), SaveResult::Written);
    QVERIFY(QDir(documents).removeRecursively());

    QCOMPARE(files::eSave(state, u"Hola dos", window, &owner_), SaveResult::Written);

    QCOMPARE(readBytes(documents + "/Hola.txt"), QByteArray("Hola dos\r\n"));
    QVERIFY(boxes.shown().empty());
  }

  void aStaleTemporaryShouldGoWithTheNextSaveUnlessASaveRunsThere_data() {
    QTest::addColumn<QString>("leftOver");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<bool>("saveRunning");
    QTest::addColumn<bool>("removed");
    QTest::newRow("left by a killed save") << ".tallybird-Ab3xZ9" << true << false << true;
    QTest::newRow("while another save runs") << ".tallybird-Ab3xZ9" << true << true << false;
    // Perhaps a save's that runs without the lock, such as one a hostile lock kept waiting.
    QTest::newRow("made moments ago") << ".tallybird-Ab3xZ9" << false << false << false;
    QTest::newRow("another name") << ".tallybird-notas" << true << false << false;
    QTest::newRow("a name without the dot") << "tallybird-Ab3xZ9" << true << false << false;
  }
  void aStaleTemporaryShouldGoWithTheNextSaveUnlessASaveRunsThere() {
    QFETCH(QString, leftOver);
    QFETCH(bool, stale);
    QFETCH(bool, saveRunning);
    QFETCH(bool, removed);
    writeBytes(QDir(folder()).filePath(leftOver), "a medias");
    if (stale) makeStale(QDir(folder()).filePath(leftOver));
    std::optional<SaveRunningIn> other;
    if (saveRunning) other.emplace(folder());
    ScriptedMessages boxes;
    EditorState state;
    state.docName = u"Hola";

    QCOMPARE(save(state, u"Hola"), SaveResult::Written);

    QStringList expected{"Hola.txt"};
    if (!removed) expected.prepend(leftOver);
    expected.sort();
    QCOMPARE(entries(folder()), expected);
  }

  // Runs of the save loop, alone or two side by side in the folder, killed at random moments:
  // after each kill every page's file holds one whole version, the last one written or the
  // one being written; no save fails beside another; and once a run alone has saved, no
  // stale temporary from before it is left, among them one planted as a save killed where
  // files cannot be made unnamed leaves it.
  void savesKilledAtRandomMomentsShouldLeaveOneWholeVersionAndNoTemporaryOnceTheyRunAgain() {
    const quint32 seed = testing::testSeed(20261222u);
    const int kills = qEnvironmentVariableIsSet("TALLYBIRD_KILLS")
                          ? qEnvironmentVariableIntValue("TALLYBIRD_KILLS")
                          : kKills;
    qInfo("%d kills (TALLYBIRD_KILLS sets another number)", kills);
    QRandomGenerator random(seed);
    const QStringList names{"Hola", "Adios"};
    std::map<QString, std::optional<long>> held;  // the version each page's file holds
    long written = 0;
    int temporariesLeft = 0;
    for (int run = 0; run < kills; ++run) {
      const bool sideBySide = run % 2 == 1;
      const QStringList saving = sideBySide ? names : QStringList{names[run / 2 % 2]};
      if (!sideBySide) {
        writeBytes(
            QDir(folder()).filePath(kTempPrefix + QString::number(run, 36).rightJustified(6, '0')),
            "a medias");
        // Those before a run alone are as old as those a killed save leaves long before.
        for (const QString& t : temporaries(folder())) makeStale(QDir(folder()).filePath(t));
      }
      const QStringList before = temporaries(folder());
      const long first = run * kRunVersions;
      std::list<SaveLoopRun> runs;
      for (const QString& name : saving) runs.emplace_back(folder(), name, first);
      // Most runs are killed while they save page after page; one in four at any moment from
      // its start, the first save or the program's start-up too.
      if (random.bounded(4) != 0) {
        for (SaveLoopRun& r : runs) r.waitForItsFirstSave();
      }
      QThread::usleep(random.bounded(kKillWithinUs));

      bool savedAny = false;
      auto name = saving.begin();
      for (SaveLoopRun& r : runs) {
        const QString where = QString("run %1, %2: ").arg(run).arg(*name);
        QVERIFY2(r.kill(), qPrintable(where + "a save failed"));
        const std::optional<long> last = r.lastWritten();
        const QString fault = faultAfterKill(folder(), *name, first, last, held[*name]);
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        if (last) written += *last - first + 1;
        savedAny = savedAny || last;
        ++name;
      }
      if (!sideBySide && savedAny) {
        for (const QString& t : before) {
          QVERIFY2(
              !QFile::exists(QDir(folder()).filePath(t)),
              qPrintable(
                  QString("run %1: %2 is left though the program saved again").arg(run).arg(t)));
        }
      }
      for (const QString& t : temporaries(folder())) temporariesLeft += !before.contains(t);
    }
    qInfo("%ld versions written, %d temporaries left by kills", written, temporariesLeft);
    for (const QString& t : temporaries(folder())) makeStale(QDir(folder()).filePath(t));
    ScriptedMessages boxes;
    EditorState state;
    state.docName = u"Hola";

    QCOMPARE(save(state, u"Hola"), SaveResult::Written);

    QCOMPARE(entries(folder()), (QStringList{"Adios.txt", "Hola.txt"}));
  }
};

QTEST_MAIN(SaveTest)
#include "save_test.moc"
