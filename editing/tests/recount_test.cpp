// SPDX-License-Identifier: MIT
#include "editing/recount.h"

#include <QtTest>

#include "editing/page_ops.h"
#include "test_support/editing.h"

using namespace tallybird;
using namespace tallybird::editing;
using tallybird::editing::testing::EditorHarness;

// Checks the count that follows a change: the change starts tmrCont, and the tick stops it,
// counts, and then saves if autoSave is set and the page has two words. After typing, the current
// page alone is counted; after an insertion or a deletion all open pages are. The tests call
// tick() to run the count at once, except the one that waits for the timer itself. Some tick
// before acting, so that they start from a finished count.
class RecountTest : public QObject {
  Q_OBJECT
 private slots:
  void aTickShouldCountTheCurrentPageAndStopTheTimer() {
    EditorHarness h;
    h.tick();
    QTest::keyClicks(&h.txtCont, "Hola mundo");
    QVERIFY(h.tmrCont.isActive());
    h.tick();
    QVERIFY(!h.tmrCont.isActive());
    // Ten characters, nine without the blank, and two words at index 4, the same index the caption
    // below reads.
    QVERIFY(h.state().pageStats[0] == (StatsRow{10, 9, 0, 1, 2, 1}));
    QVERIFY(h.editor.view.contCaption[4] == u"2");
  }

  void theTimerShouldTickByItselfAfterAChange() {
    EditorHarness h;
    QTest::keyClicks(&h.txtCont, "uno dos");
    // QTRY_VERIFY keeps the event loop running while it waits; a plain QVERIFY would look before
    // the timer could fire.
    QTRY_VERIFY(!h.tmrCont.isActive());
    QCOMPARE(h.state().pageStats[0][static_cast<int>(CountKind::Words)], 2);
  }

  void typingShouldCountOnlyTheCurrentPage() {
    EditorHarness h;
    eNewTab(h.editor);
    h.tick();
    // Bypasses the change handling, so a recount of slot 1 would show up as figures other than
    // those of an empty page, whose last one is 1.
    h.state().pageText[1] = u"changed behind the counter's back";
    QTest::keyClick(&h.txtCont, Qt::Key_A);
    h.tick();
    QVERIFY(h.state().pageStats[1] == (StatsRow{0, 0, 0, 0, 0, 1}));
  }

  void aTickShouldCountTheOtherPagesFirstAndTheCurrentOneLast() {
    EditorHarness h;
    h.txtCont.setText(std::u16string(3000, u'x'));  // a long page 1
    eNewTab(h.editor);
    h.txtCont.setText(u"corto");  // page 2, current
    h.tick();
    QCOMPARE(h.state().pagesCounted, 2);
    QVERIFY(h.state().pageStats[1][0] == 3000);
    // The colour and captions are shared by all pages, so the page counted last decides them; the
    // other order would leave the figures of the 3000 characters on show.
    QVERIFY(h.editor.view.counterColour == (Rgb{250, 250, 250}));  // the current page's colour
    QVERIFY(h.editor.view.contCaption[0] == u"5");
  }

  void insertingAPageShouldRecountTheOthersAtTheNextTick() {
    EditorHarness h;
    h.txtCont.setText(u"uno");
    eNewTab(h.editor);
    h.txtCont.setText(u"dos");
    h.tick();
    eNewTab(h.editor);
    h.tick();
    QCOMPARE(h.state().pagesCounted, 3);
  }

  void deletingAPageShouldRecountTheRemainingOnes() {
    EditorHarness h;
    for (int n = 0; n < 2; ++n) eNewTab(h.editor);
    h.tick();
    QCOMPARE(h.state().pagesCounted, 3);
    h.state().pageText[2] = u"abc";  // left of the current page; moves into its slot
    eDeleteTab(h.editor);
    eChangeTab(h.editor, kCaretAtEnd);
    h.tick();
    QCOMPARE(h.state().pagesCounted, 2);
    // Deleting slot 0 moves "abc" from slot 2 to slot 1, and its three characters show that the
    // moved text was counted anew.
    QCOMPARE(h.state().pageStats[1][0], 3);
  }

  void autoSaveShouldSaveOnlyFromTwoWords_data() {
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("saves");
    QTest::newRow("one word") << true << "Hola" << 0;
    QTest::newRow("one word and a blank") << true << "Hola " << 0;
    // The second word counts from its first letter; the blank alone in the row above does not
    // start one.
    QTest::newRow("two words") << true << "Hola m" << 1;
    QTest::newRow("not armed") << false << "Hola mundo" << 0;
  }
  void autoSaveShouldSaveOnlyFromTwoWords() {
    QFETCH(bool, armed);
    QFETCH(QString, typed);
    QFETCH(int, saves);
    EditorHarness h;
    h.tick();
    h.state().autoSave = armed;
    QTest::keyClicks(&h.txtCont, typed);
    h.tick();
    QCOMPARE(h.saves, saves);
  }

  void everyTickWithTwoWordsShouldSaveAgain() {
    EditorHarness h;
    h.state().autoSave = true;
    QTest::keyClicks(&h.txtCont, "uno dos");
    h.tick();
    QTest::keyClick(&h.txtCont, Qt::Key_S);
    h.tick();
    QCOMPARE(h.saves, 2);
  }

  void theSaveShouldRunWithTheTimerAlreadyStopped() {
    EditorHarness h;
    h.state().autoSave = true;
    // Starts false, so a save that does not run at all fails the test too.
    bool stoppedDuringSave = false;
    h.editor.hooks.save = [&] { stoppedDuringSave = !h.tmrCont.isActive(); };
    QTest::keyClicks(&h.txtCont, "uno dos");
    h.tick();
    QVERIFY(stoppedDuringSave);
  }
};

QTEST_MAIN(RecountTest)
#include "recount_test.moc"
