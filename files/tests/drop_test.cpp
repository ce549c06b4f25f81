// SPDX-License-Identifier: MIT
// Files dropped on the real text box, with editing's change handling storing and splitting
// the text.
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <string>
#include <vector>

#include "editing/page_ops.h"
#include "files/drop.h"
#include "files/save.h"
#include "test_support/editing.h"
#include "test_support/files.h"
#include "test_support/toolkit.h"

using namespace tallybird;
using editing::testing::EditorHarness;

Q_DECLARE_METATYPE(std::u16string)

namespace {

// A row of the long drop test that sets limit expects this message exactly once; the other rows
// expect no message at all.
const toolkit::Message kLimit{
    QStringLiteral("Ha llegado al límite de páginas que se pueden agregar."),
    toolkit::MsgIcon::Information, toolkit::MsgButtons::Ok};

// A text whose every stretch of a thousand characters is told apart by its letter.
std::u16string sample(std::size_t length) {
  // The letter changes every 1000 characters and comes round again after 26000: index 999 is 'a',
  // 1000 is 'b', 26000 is 'a' again. The text is plain ASCII without line ends, so reading it back
  // from a file changes neither its length nor its positions.
  std::u16string text(length, u' ');
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char16_t>(u'a' + (i / 1000) % 26);
  return text;
}

}  // namespace

class DropTest : public QObject {
  Q_OBJECT

 private:
  // Qt Test runs all the slots on one object, so this folder and its files carry over from one
  // test or data row to the next, and names such as vacio.txt and largo.txt come up again.
  testing::TestFolder dir_;

  QString file(const QString& name, QByteArrayView bytes) { return dir_.file(name, bytes); }

  // The harness reading its drops as the window does.
  static void acceptDrops(EditorHarness& h) {
    // dropKeep is worked out when a drop arrives, not here, so pages opened after this call still
    // count against the room left. The hook holds h by reference and must not be called once h is
    // gone.
    h.editor.hooks.readDrop = [&h](const QStringList& paths) {
      return files::readDroppedFiles(paths, files::dropKeep(h.state()));
    };
  }

 private slots:
  void droppingALinuxTextFileShouldShowItsLinesAndCounts() {
    EditorHarness h;
    acceptDrops(h);
    h.txtCont.setText(u"texto viejo");
    h.txtCont.setSelStart(3);
    // Created after setText, so the count below covers the drop alone: replacing the old text has
    // to arrive as one change.
    QSignalSpy changes(&h.txtCont, &toolkit::TextBox::changed);

    testing::dropFilesOn(h.txtCont, {file("notas.txt", "uno dos\ntres\n\ncuatro cinco\n")});
    h.tick();

    const std::u16string expected = u"uno dos\r\ntres\r\n\r\ncuatro cinco";
    QCOMPARE(h.text(), expected);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(h.txtCont.selStart(), static_cast<int>(expected.size()));
    QCOMPARE(h.state().pageText[0], expected);
    QCOMPARE(h.state().docName, std::u16string(u"uno"));
    const StatsRow& counts = h.state().pageStats[0];
    // The four lines are "uno dos", "tres", the empty one and "cuatro cinco". The final LF is
    // dropped in reading and opens no fifth line.
    QCOMPARE(counts[static_cast<int>(CountKind::Lines)], std::int16_t{4});
    QCOMPARE(counts[static_cast<int>(CountKind::Words)], std::int16_t{5});
    QVERIFY(h.messages.shown().empty());
  }

  void droppingSeveralFilesShouldJoinThemInOrder() {
    EditorHarness h;
    acceptDrops(h);
    const QString x = file("x.txt", "x\r\ny\r\n");
    const QString z = file("z.txt", "\xEF\xBB\xBFz\r\nw");

    // The final CR LF of x.txt goes, so "y" and "z" meet on one line. The empty file adds nothing,
    // and the byte order mark of z.txt is skipped although it isn't the first file. That leaves 8
    // units, where the cursor ends.
    testing::dropFilesOn(h.txtCont, {x, file("vacio.txt", ""), z});

    QCOMPARE(h.text(), std::u16string(u"x\r\nyz\r\nw"));
    QCOMPARE(h.txtCont.selStart(), 8);
  }

  void droppingWhatCannotBeReadShouldChangeNothing_data() {
    QTest::addColumn<QStringList>("names");
    QTest::newRow("a folder") << QStringList{"carpeta"};
    // The readable files on both sides of the folder must not reach the page: a drop is taken
    // whole or not at all.
    QTest::newRow("a folder among files") << QStringList{"a.txt", "carpeta", "b.txt"};
    QTest::newRow("a missing file") << QStringList{"a.txt", "falta.txt"};
  }
  void droppingWhatCannotBeReadShouldChangeNothing() {
    QFETCH(QStringList, names);
    const QDir d(dir_.path());
    // On the second and third rows the folder is already there; mkdir then returns false, which
    // does no harm.
    d.mkdir("carpeta");
    file("a.txt", "a");
    file("b.txt", "b");
    QStringList paths;
    for (const QString& n : names) paths << d.filePath(n);
    EditorHarness h;
    acceptDrops(h);
    h.txtCont.setText(u"se queda");
    // Position 2 is neither the start nor the end of the text, so a drop that set the text again
    // and moved the cursor would show.
    h.txtCont.setSelStart(2);
    QSignalSpy changes(&h.txtCont, &toolkit::TextBox::changed);

    testing::dropFilesOn(h.txtCont, paths);

    QCOMPARE(h.text(), std::u16string(u"se queda"));
    QCOMPARE(h.state().pageText[0], std::u16string(u"se queda"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(h.txtCont.selStart(), 2);
    QVERIFY(h.messages.shown().empty());
  }

  void droppingAnEmptyFileAloneShouldEmptyThePage() {
    EditorHarness h;
    acceptDrops(h);
    h.txtCont.setText(u"algo");

    // An empty file reads as an empty text, not as a failed read, so here the old text is
    // replaced, where an unreadable path leaves it alone.
    testing::dropFilesOn(h.txtCont, {file("vacio.txt", "")});

    QVERIFY(h.text().empty());
    QVERIFY(h.state().pageText[0].empty());
  }

  void aSavedPageDroppedBackShouldGiveTheSameText() {
    // The page ends in a line end of its own. Saving adds one more CR LF and reading drops just
    // one, so this one has to survive. The quotes, dash, ellipsis and euro sign all exist in
    // Windows-1252, so the save loses none of them.
    const std::u16string page =
        u"Qu\u00E9 \u201Ctal\u201D \u2014 bien\u2026\r\n\r\nse\u00F1or: 5 \u20AC\r\n";
    EditorState saved;
    saved.docName = u"Qu\u00E9";
    toolkit::ScriptedMessages boxes;
    files::SaveFolder folder(dir_.path());
    QCOMPARE(files::eSave(saved, page, folder, nullptr), files::SaveResult::Written);
    EditorHarness h;
    acceptDrops(h);

    // Saving went through a state apart from the harness's, so the text can reach the box only by
    // way of the file. The path is built after the save because the test itself sets just docName,
    // not docFile.
    testing::dropFilesOn(h.txtCont, {files::savePath(dir_.path(), saved.docFile)});

    QCOMPARE(h.text(), page);
  }

  void aLongDropShouldFlowIntoPagesAsFarAsTheyGo_data() {
    QTest::addColumn<int>("openPages");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pagesAfter");
    QTest::addColumn<bool>("limit");
    const int half = kPageLimit / 2;
    QTest::newRow("two and a half pages on one page") << 1 << 2 * kPageLimit + half << 3 << false;
    // Nine pages fill every slot exactly, the largest drop that gives no message. dropKeep reads
    // one character beyond that, which is enough to tell a longer drop from this one.
    QTest::newRow("nine full pages") << 1 << kPageSlots * kPageLimit << 9 << false;
    QTest::newRow("ten pages on one page") << 1 << 10 * kPageLimit << 9 << true;
    QTest::newRow("two and a half pages with eight pages open")
        << 8 << 2 * kPageLimit + half << 9 << true;
    // Reading stops at dropKeep, so 300 pages must end just as ten do.
    QTest::newRow("a huge file") << 1 << 300 * kPageLimit << 9 << true;
  }
  void aLongDropShouldFlowIntoPagesAsFarAsTheyGo() {
    QFETCH(int, openPages);
    QFETCH(int, length);
    QFETCH(int, pagesAfter);
    QFETCH(bool, limit);
    const std::u16string text = sample(static_cast<std::size_t>(length));
    const QString path = file("largo.txt", QString::fromStdU16String(text).toUtf8());
    EditorHarness h;
    acceptDrops(h);
    for (int n = 1; n < openPages; ++n) editing::eNewTab(h.editor);
    const int firstNumber = h.currentNumber();

    testing::dropFilesOn(h.txtCont, {path});

    QCOMPARE(h.state().tabLast + 1, pagesAfter);
    QCOMPARE(h.messages.shown(), limit ? std::vector{kLimit} : std::vector<toolkit::Message>{});
    const std::vector<std::u16string> pages = h.pagesFromLeft();
    // The drop fills the current page as well as the new ones, hence the 1. With 8 pages open and
    // 9 after, two pieces are placed and the last half page is left out; with 1 open and 3 after,
    // three are placed.
    const int placed = pagesAfter - openPages + 1;
    for (int j = 0; j < placed; ++j) {
      // substr stops at the end of the text, so the third piece of a drop of two and a half pages
      // is the half page.
      const std::u16string piece =
          text.substr(static_cast<std::size_t>(j) * kPageLimit, kPageLimit);
      QCOMPARE(pages[firstNumber - 1 + j], piece);
    }
    QCOMPARE(h.currentNumber(), firstNumber + placed - 1);
    QCOMPARE(h.txtCont.selStart(), static_cast<int>(h.text().size()));
  }
};

// The class is declared in a .cpp, so its moc output has to be included below for Q_OBJECT to
// link.
QTEST_MAIN(DropTest)
#include "drop_test.moc"
