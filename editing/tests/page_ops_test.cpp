// SPDX-License-Identifier: MIT
#include "editing/page_ops.h"

#include <QtTest>

#include "test_support/editing.h"

using namespace tallybird;
using namespace tallybird::editing;
using tallybird::editing::testing::EditorHarness;
using tallybird::editing::testing::ScopedDarkMode;

namespace {

// Checks inserting, deleting and showing pages by calling eNewTab, eDeleteTab and eChangeTab on a
// harness, without mouse gestures. Slots run from the right: slot 0 is the rightmost page and slot
// tabLast is page 1, so the captions are read from tabLast down to 0. A page's number is therefore
// tabLast - slot + 1, and it changes when pages come or go even if the slot does not. The tests
// that look at the text box after a deletion call eChangeTab first to load the page that became
// current.
std::vector<std::u16string> captionsFromLeft(EditorHarness& h) {
  std::vector<std::u16string> captions;
  for (int slot = h.state().tabLast; slot >= 0; --slot) captions.push_back(h.tabs[slot]->caption());
  return captions;
}

}  // namespace

class PageOpsTest : public QObject {
  Q_OBJECT
 private slots:
  void newTabWithOnePageShouldPutTheNewPageRightOfIt() {
    EditorHarness h;
    h.txtCont.setText(u"uno");
    eNewTab(h.editor);
    QCOMPARE(h.state().tabLast, 1);
    // The new page takes slot 0 and "uno" moves up to slot 1, so tabCurrent stays 0 while the
    // current number goes from 1 to 2.
    QCOMPARE(h.state().tabCurrent, 0);
    QVERIFY(h.pagesFromLeft() == (std::vector<std::u16string>{u"uno", u""}));
    QVERIFY(captionsFromLeft(h) == (std::vector<std::u16string>{u"1", u"2"}));
    QVERIFY(h.tabs[1]->isVisible());
    QVERIFY(h.text().empty());
    QCOMPARE(h.state().tabCount, 2);
    QCOMPARE(h.counterBars, 1);
  }

  void newTabInTheMiddleShouldRenumberThePagesRightOfIt() {
    EditorHarness h;
    // Page 3 of 5 sits in slot 2. After the insertion tabLast is 5 and the slot is still 2, which
    // makes the new page number 5 - 2 + 1 = 4.
    h.openPages({u"1", u"2", u"3", u"4", u"5"}, 3);
    eNewTab(h.editor);
    QVERIFY(h.pagesFromLeft() == (std::vector<std::u16string>{u"1", u"2", u"3", u"", u"4", u"5"}));
    QCOMPARE(h.currentNumber(), 4);
    QVERIFY(captionsFromLeft(h) ==
            (std::vector<std::u16string>{u"1", u"2", u"3", u"4", u"5", u"6"}));
  }

  void newTabWithNinePagesShouldSayTheLimitAndChangeNothing() {
    EditorHarness h;
    h.openPages({u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"}, 4);
    const auto before = h.pagesFromLeft();
    eNewTab(h.editor);
    QCOMPARE(h.messages.shown().size(), std::size_t{1});
    QCOMPARE(h.messages.shown()[0].text,
             QStringLiteral("Ha llegado al límite de páginas que se pueden agregar."));
    QVERIFY(h.messages.shown()[0].icon == toolkit::MsgIcon::Information);
    QVERIFY(h.messages.shown()[0].buttons == toolkit::MsgButtons::Ok);
    QVERIFY(h.pagesFromLeft() == before);
    QCOMPARE(h.currentNumber(), 4);
    QVERIFY(h.text() == u"4");
  }

  void deleteTabShouldShowTheRightPage_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("pagesAfter");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<QString>("shown");
    // Page 1 has no left neighbour, so the page on its right is shown; the other two rows show the
    // left neighbour. In slots, current goes from 2 to 1, stays at 1 and stays at 0.
    QTest::newRow("page 1 of 3") << 1 << QStringList{"b", "c"} << 1 << "b";
    QTest::newRow("page 2 of 3") << 2 << QStringList{"a", "c"} << 1 << "a";
    QTest::newRow("page 3 of 3") << 3 << QStringList{"a", "b"} << 2 << "b";
  }
  void deleteTabShouldShowTheRightPage() {
    QFETCH(int, current);
    QFETCH(QStringList, pagesAfter);
    QFETCH(int, currentAfter);
    QFETCH(QString, shown);
    EditorHarness h;
    h.openPages({u"a", u"b", u"c"}, current);
    eDeleteTab(h.editor);
    eChangeTab(h.editor, kCaretAtEnd);
    std::vector<std::u16string> expected;
    for (const QString& p : pagesAfter) expected.push_back(p.toStdU16String());
    QVERIFY(h.pagesFromLeft() == expected);
    QCOMPARE(h.currentNumber(), currentAfter);
    QCOMPARE(QString::fromStdU16String(h.text()), shown);
    // Slot 2 is the one emptied whichever page goes, because the pages above the gap move down by
    // one.
    QVERIFY(!h.tabs[2]->isVisible());
    QVERIFY(h.state().pageText[2].empty());
    QVERIFY(h.state().pageStats[2] == StatsRow{});
  }

  void deleteTheOnlyPageShouldWarnAndReloadIt() {
    EditorHarness h;
    h.txtCont.setText(u"solo");
    // A caret away from the end lets the last check tell a real reload, which puts it at 4, from a
    // page left untouched.
    h.txtCont.setSelStart(1);
    eDeleteTab(h.editor);
    eChangeTab(h.editor, kCaretAtEnd);
    QCOMPARE(h.messages.shown().size(), std::size_t{1});
    QCOMPARE(h.messages.shown()[0].text, QStringLiteral("No se puede eliminar la única página."));
    QVERIFY(h.messages.shown()[0].icon == toolkit::MsgIcon::Warning);
    QVERIFY(h.text() == u"solo");
    QCOMPARE(h.txtCont.selStart(), 4);
  }

  void aHiddenTabShouldKeepItsCaptionUntilShownAgain() {
    EditorHarness h;
    h.openPages({u"a", u"b", u"c"}, 1);
    eDeleteTab(h.editor);
    QVERIFY(!h.tabs[2]->isVisible());
    // Slot 2 was page 1 of three, and that caption stays on it while hidden. With three pages
    // again it is once more page 1, while slots 1 and 0 go from 2 and 3 to 1 and 2 and back.
    QVERIFY(h.tabs[2]->caption() == u"1");
    eNewTab(h.editor);
    QVERIFY(h.tabs[2]->isVisible());
    QVERIFY(captionsFromLeft(h) == (std::vector<std::u16string>{u"1", u"2", u"3"}));
  }

  void changeTabShouldPlaceTheCaret_data() {
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // The line break takes two positions, so the end is 4 + 2 + 5 = 11.
    QTest::newRow("end") << 0 << "hola\r\nmundo" << 11;
    QTest::newRow("start") << 1 << "hola\r\nmundo" << 0;
    QTest::newRow("end from the left") << 2 << "hola\r\nmundo" << 11;
    QTest::newRow("empty page, end") << 0 << "" << 0;
    QTest::newRow("empty page, start") << 1 << "" << 0;
  }
  void changeTabShouldPlaceTheCaret() {
    QFETCH(int, caret);
    QFETCH(QString, text);
    QFETCH(int, position);
    EditorHarness h;
    // Written straight into the slot, so it is eChangeTab that has to bring the text into the box.
    h.state().pageText[0] = text.toStdU16String();
    eChangeTab(h.editor, static_cast<std::int16_t>(caret));
    QCOMPARE(h.txtCont.selStart(), position);
    QVERIFY(h.tmrCont.isActive());
  }

  void changeTabShouldColourTheTabsByTheScheme() {
    EditorHarness h;
    h.openPages({u"a", u"b", u"c"}, 2);
    QVERIFY(h.tabs[1]->backColor() == h.txtCont.backColor());
    QVERIFY(h.tabs[1]->foreColor() == (toolkit::Rgb{60, 60, 60}));
    QVERIFY(h.tabs[0]->backColor() == (toolkit::Rgb{200, 200, 200}));
    QVERIFY(h.tabs[8]->foreColor() == (toolkit::Rgb{0, 0, 0}));
    // The guard needs a name: an unnamed temporary would be destroyed at the end of its own
    // statement, before eChangeTab picks the colours.
    const ScopedDarkMode dark;
    eChangeTab(h.editor, kCaretAtEnd);
    QVERIFY(h.tabs[1]->foreColor() == (toolkit::Rgb{250, 250, 250}));
  }

  void changeTabShouldTitleTheWindowOnlyFromPageOne() {
    EditorHarness h;
    h.openPages({u"Primera página", u"Segunda"}, 2);
    h.captions.clear();
    // With two pages, slot 1 is page 1 and slot 0 is page 2.
    h.state().tabCurrent = 1;
    eChangeTab(h.editor, kCaretAtEnd);
    QVERIFY(h.captions.back() == u"Tallybird | Primera");
    h.captions.clear();
    h.state().tabCurrent = 0;
    eChangeTab(h.editor, kCaretAtEnd);
    // Page 2 leaves the window title alone and yet sets docName to its own first word, so docName
    // can differ from the name in the title.
    QVERIFY(h.captions.empty());
    QVERIFY(h.state().docName == u"Segunda");
  }
};

QTEST_MAIN(PageOpsTest)
#include "page_ops_test.moc"
