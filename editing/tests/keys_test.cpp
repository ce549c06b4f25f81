// SPDX-License-Identifier: MIT
#include "editing/keys.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QtTest>

#include "editing/page_ops.h"
#include "test_support/editing.h"
#include "toolkit/key_codes.h"

using namespace tallybird;
using namespace tallybird::editing;
using tallybird::editing::testing::EditorHarness;

namespace {

// Three pages "uno", "dos", "tres" from the left, page 2 on screen with the caret at `caret`.
void openThreePages(EditorHarness& h, int caret) {
  // Slots run from right to left: "uno" is in slot 2, "dos" in 1 and "tres" in 0, so page 2 means
  // tabCurrent 1.
  h.openPages({u"uno", u"dos", u"tres"}, 2);
  h.txtCont.setSelStart(caret);
}

}  // namespace

// Sends key events to the text box of an EditorHarness and checks the text, the caret and the
// editor's state. A function ending in _data supplies the rows for the test of the same name, and
// each row runs with a harness of its own.
class KeysTest : public QObject {
  Q_OBJECT
 private slots:
  void aKeyShouldMoveBetweenPagesAtTheEdges_data() {
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caretAfter");
    // tabCurrent 1 is below tabLast 2, so it rises to 2, "uno", and the caret goes to that text's
    // length, 3.
    QTest::newRow("Left at the start goes to the page before, caret at its end")
        << 0 << int(Qt::Key_Left) << int(Qt::NoModifier) << "uno" << 3;
    // The edge tests in onKeyDown come before the one on the shift state, so Shift does not turn
    // this into a selection.
    QTest::newRow("Shift+Left at the start also goes")
        << 0 << int(Qt::Key_Left) << int(Qt::ShiftModifier) << "uno" << 3;
    // Caret 3 equals the length of "dos"; tabCurrent falls from 1 to 0, which is "tres".
    QTest::newRow("Right at the end goes to the next page, caret at its start")
        << 3 << int(Qt::Key_Right) << int(Qt::NoModifier) << "tres" << 0;
    // Away from the edge onKeyDown leaves keyCode as it is, and the text box itself moves the
    // caret from 2 to 1.
    QTest::newRow("Left inside the text just moves the caret")
        << 2 << int(Qt::Key_Left) << int(Qt::NoModifier) << "dos" << 1;
    QTest::newRow("Right inside the text just moves the caret")
        << 1 << int(Qt::Key_Right) << int(Qt::NoModifier) << "dos" << 2;
    // Ctrl+Tab lowers tabCurrent like Right does, but from any caret position, and ends at the
    // length of "tres", 4.
    QTest::newRow("Ctrl+Tab goes to the next page, caret at its end")
        << 1 << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "tres" << 4;
    // The key still goes on to the text box, but with the caret at the end of "uno" there is
    // nothing after it to delete.
    QTest::newRow("Ctrl+Delete deletes the page")
        << 1 << int(Qt::Key_Delete) << int(Qt::ControlModifier) << "uno" << 3;
    QTest::newRow("Ctrl++ inserts a page")
        << 1 << int(Qt::Key_Plus) << int(Qt::ControlModifier) << "" << 0;
    // The keypad's plus has a key code of its own, kVkAdd, which onKeyDown treats like kVkPlus.
    QTest::newRow("Ctrl+keypad + inserts a page")
        << 1 << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::KeypadModifier) << "" << 0;
  }
  void aKeyShouldMoveBetweenPagesAtTheEdges() {
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QFETCH(int, caretAfter);
    EditorHarness h;
    openThreePages(h, caret);
    QTest::keyClick(&h.txtCont, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QString::fromStdU16String(h.text()), shown);
    QCOMPARE(h.txtCont.selStart(), caretAfter);
  }

  void theEdgesOfTheFirstAndLastPagesShouldLeaveTheKeyToTheTextBox() {
    EditorHarness h;
    openThreePages(h, 0);
    // Setting tabCurrent alone changes nothing on screen; eChangeTab loads the page. Slot 2 equals
    // tabLast, so Left finds no page further left and does not wrap round as Ctrl+Tab does.
    h.state().tabCurrent = 2;
    eChangeTab(h.editor, kCaretAtStart);
    QTest::keyClick(&h.txtCont, Qt::Key_Left);
    QVERIFY(h.text() == u"uno");
    QCOMPARE(h.txtCont.selStart(), 0);
    h.state().tabCurrent = 0;
    eChangeTab(h.editor, kCaretAtEnd);
    QTest::keyClick(&h.txtCont, Qt::Key_Right);
    QVERIFY(h.text() == u"tres");
    QCOMPARE(h.txtCont.selStart(), 4);
  }

  // With one page tabCurrent goes from 0 to -1 and back to tabLast, also 0. The reload gives
  // "hola" because setting the text had already stored it in the page.
  void ctrlTabWithOnePageShouldReloadItWithTheCaretAtTheEnd() {
    EditorHarness h;
    h.txtCont.setText(u"hola");
    h.txtCont.setSelStart(1);
    QTest::keyClick(&h.txtCont, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(h.text() == u"hola");
    QCOMPARE(h.txtCont.selStart(), 4);
  }

  void ctrlTabFromTheLastPageShouldGoToPageOne() {
    EditorHarness h;
    openThreePages(h, 0);
    // From slot 0 the step gives -1, which wraps to tabLast, 2: the leftmost page, "uno".
    h.state().tabCurrent = 0;
    eChangeTab(h.editor, kCaretAtEnd);
    QTest::keyClick(&h.txtCont, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(h.text() == u"uno");
  }

  void aKeyThatMovesNoPageShouldGoToTheWindowWhateverTheShiftState_data() {
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F1") << int(Qt::NoModifier);
    QTest::newRow("Ctrl+F1") << int(Qt::ControlModifier);
    QTest::newRow("Shift+F1") << int(Qt::ShiftModifier);
  }
  void aKeyThatMovesNoPageShouldGoToTheWindowWhateverTheShiftState() {
    QFETCH(int, modifiers);
    EditorHarness h;
    h.txtCont.setText(u"hola");
    h.txtCont.setSelStart(2);
    QTest::keyClick(&h.txtCont, Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
    QVERIFY(!h.pageKeys.empty());
    // keyClick presses a modifier as a key of its own before F1, so pageKeys may hold that one
    // too; the last entry is F1.
    QCOMPARE(h.pageKeys.back(), toolkit::kVkF1);
    QVERIFY(h.text() == u"hola");
    QCOMPARE(h.txtCont.selStart(), 2);
  }

  void aCtrlLetterThePageHasNoCommandOfShouldGoToTheWindow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    // The code is the letter's place in the alphabet: G is the seventh, so 7.
    QTest::newRow("Ctrl+G") << int(Qt::Key_G) << 7;
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << 12;
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << 14;
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << 16;
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << 19;
  }
  void aCtrlLetterThePageHasNoCommandOfShouldGoToTheWindow() {
    QFETCH(int, key);
    QFETCH(int, code);
    EditorHarness h;
    h.txtCont.setText(u"texto");
    QTest::keyClick(&h.txtCont, Qt::Key(key), Qt::ControlModifier);
    // Comparing the whole list also proves that the window was asked once, not twice.
    QCOMPARE(h.ctrlLetters, std::vector<int>{code});
    QVERIFY(h.text() == u"texto");
    // Left set, the flag would swallow the next character typed.
    QVERIFY(!h.state().ctrlPending);
  }

  void thePagesOwnCtrlLettersShouldNotGoToTheWindow() {
    EditorHarness h;
    h.txtCont.setText(u"texto");
    // The three run in turn on one text box: E selects "texto", C copies it and V pastes it.
    for (Qt::Key key : {Qt::Key_E, Qt::Key_C, Qt::Key_V}) {
      QTest::keyClick(&h.txtCont, key, Qt::ControlModifier);
    }
    QVERIFY(h.ctrlLetters.empty());
  }

  void ctrlLettersWithoutACommandShouldDoNothingInTheTextBox_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+X") << int(Qt::Key_X);
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z);
    QTest::newRow("Ctrl+A") << int(Qt::Key_A);
    QTest::newRow("Ctrl+S") << int(Qt::Key_S);
  }
  void ctrlLettersWithoutACommandShouldDoNothingInTheTextBox() {
    QFETCH(int, key);
    EditorHarness h;
    // Typed rather than set, so that an undo reaching the text box would have something to take
    // back.
    QTest::keyClicks(&h.txtCont, "abc");
    h.txtCont.setSelStart(1);
    // Selects "b": a cut that got through would remove it, and a select-all would change both the
    // start and the length.
    h.txtCont.setSelLength(1);
    QTest::keyClick(&h.txtCont, Qt::Key(key), Qt::ControlModifier);
    QVERIFY(h.text() == u"abc");
    QCOMPARE(h.txtCont.selStart(), 1);
    QCOMPARE(h.txtCont.selLength(), 1);
  }

  void ctrlEShouldSelectEverything() {
    EditorHarness h;
    h.txtCont.setText(u"uno\r\ndos");
    QTest::keyClick(&h.txtCont, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(h.txtCont.selStart(), 0);
    // The CR LF counts as two units: 3 + 2 + 3 = 8.
    QCOMPARE(h.txtCont.selLength(), 8);
  }

  void theCharacterAfterACtrlKeyWithoutCharacterShouldBeDiscarded_data() {
    QTest::addColumn<int>("key");
    // onKeyDown does not set ctrlPending for plus or Delete. The press of Ctrl itself, which
    // keyClick sends first, has set it.
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus);
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete);
    QTest::newRow("Ctrl+Up") << int(Qt::Key_Up);
    QTest::newRow("Ctrl alone") << int(Qt::Key_Control);
  }
  void theCharacterAfterACtrlKeyWithoutCharacterShouldBeDiscarded() {
    QFETCH(int, key);
    EditorHarness h;
    QTest::keyClick(&h.txtCont, Qt::Key(key), Qt::ControlModifier);
    // The key-press of "a" finds ctrlPending set, so it goes to ctrlLetter and is discarded; that
    // clears the flag, and "b" is typed as usual.
    QTest::keyClicks(&h.txtCont, "ab");
    QVERIFY(h.state().pageText[h.state().tabCurrent] == u"b");
  }

  void copyShouldPutTheSelectionWithLinuxLineEnds() {
    EditorHarness h;
    h.txtCont.setText(u"uno\r\ndos tres");
    h.txtCont.setSelStart(0);
    // Covers "uno", the CR LF and "dos"; without the CR the clipboard gets 7 units.
    h.txtCont.setSelLength(8);
    QTest::keyClick(&h.txtCont, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("uno\ndos"));
  }

  void copyWithNothingSelectedShouldEmptyTheClipboard() {
    EditorHarness h;
    // Something to lose: the copy runs even with an empty selection and must replace this text.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    h.txtCont.setText(u"uno");
    QTest::keyClick(&h.txtCont, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
  }

  void pasteShouldInsertBeforeTheSelection_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");
    // Two units inserted at 2 put the caret at 4. The selected "cd" is not replaced, unlike in a
    // usual paste.
    QTest::newRow("plain") << "XY"
                           << "abXYcdef" << 4;
    QTest::newRow("empty clipboard") << ""
                                     << "abcdef" << 2;
    // LF, lone CR and CR LF each come in as CR LF: three digits and three pairs make 9 units, so
    // the caret goes from 2 to 11.
    QTest::newRow("Linux line ends") << "1\n2\r3\r\n"
                                     << "ab1\r\n2\r\n3\r\ncdef" << 11;
  }
  void pasteShouldInsertBeforeTheSelection() {
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(int, caret);
    EditorHarness h;
    h.txtCont.setText(u"abcdef");
    h.txtCont.setSelStart(2);
    h.txtCont.setSelLength(2);
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(&h.txtCont, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(QString::fromStdU16String(h.text()), after);
    QCOMPARE(h.txtCont.selStart(), caret);
  }

  void aPasteBeyondThePageShouldSplitItAndEndAtTheShownPage() {
    EditorHarness h;
    // One and a half pages of text: the first page fills up and the remaining half goes to a
    // second, which is the one shown.
    QGuiApplication::clipboard()->setText(QString(kPageLimit + kPageLimit / 2, QLatin1Char('x')));
    QTest::keyClick(&h.txtCont, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(h.state().tabLast, 1);
    QCOMPARE(h.text().size(), std::size_t{kPageLimit / 2});
    // paste asks for a caret at the full inserted length, beyond the shown text, and it ends up at
    // that text's end.
    QCOMPARE(h.txtCont.selStart(), kPageLimit / 2);
  }

  // Copy and paste have Ctrl commands of the same effect; undo, redo, cut and select all none.
  void thePagesContextMenuShouldNameOnlyTheShortcutsThatWorkThere() {
    EditorHarness h;
    h.txtCont.setText(u"uno");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            h.txtCont.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(h.txtCont.viewport(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList shortcuts;  // each item's, in the menu's order
    for (QAction* item : menu->actions()) {
      // The shortcut follows a tab character in the item's text; an item without one adds an empty
      // string, so positions still match the menu.
      if (!item->isSeparator()) shortcuts << item->text().section(u'\t', 1);
    }
    // Closed before the comparison, since a failing QCOMPARE returns at once and would leave the
    // popup open for the next test.
    menu->close();
    QCOMPARE(shortcuts, (QStringList{"", "", "", "Ctrl+C", "Ctrl+V", "", ""}));
  }

  void insertingATenthPageShouldSayTheLimit() {
    EditorHarness h;
    // Eight insertions on top of the first page fill slots 0 to 8, so the key below asks for a
    // tenth page and gets the one message.
    for (int n = 0; n < 8; ++n) eNewTab(h.editor);
    QTest::keyClick(&h.txtCont, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(h.messages.shown().size(), std::size_t{1});
    QCOMPARE(h.state().tabLast, 8);
  }
};

// Builds a main with a QApplication, which the text box, the clipboard and the menu need.
QTEST_MAIN(KeysTest)
#include "keys_test.moc"
