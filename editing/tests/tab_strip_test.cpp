#include "editing/tab_strip.h"

#include <QtTest>

#include "editing/page_ops.h"
#include "editor_harness.h"

using namespace tallybird;
using namespace tallybird::editing;
using tallybird::editing::testing::EditorHarness;
using tallybird::editing::testing::ScopedDarkMode;

namespace {

toolkit::Label& tabOfPage(EditorHarness& h, int number) {
  return *h.tabs[h.state().tabLast - (number - 1)];
}

}  // namespace

class TabStripTest : public QObject {
  Q_OBJECT
 private slots:
  void pressingTheCurrentTabShouldLightItUntilRelease() {
    EditorHarness h;
    QTest::mousePress(h.tabs[0].get(), Qt::LeftButton);
    QVERIFY(h.tabs[0]->backColor() == (Rgb{230, 230, 230}));
    QCOMPARE(h.state().tabPress, 1);
    QTest::mouseRelease(h.tabs[0].get(), Qt::LeftButton);
    QVERIFY(h.tabs[0]->backColor() == h.txtCont.backColor());
    QCOMPARE(h.state().tabPress, 0);
  }

  void pressingTheCurrentTabInTheDarkSchemeShouldDarkenIt() {
    EditorHarness h;
    const ScopedDarkMode dark;
    QTest::mousePress(h.tabs[0].get(), Qt::LeftButton);
    QVERIFY(h.tabs[0]->backColor() == (Rgb{60, 60, 60}));
  }

  void clickingAnotherTabShouldPressItThenShowItsPage() {
    EditorHarness h;
    h.openPages({u"uno", u"dos"});
    toolkit::Label& first = tabOfPage(h, 1);
    QTest::mousePress(&first, Qt::LeftButton);
    QVERIFY(first.backColor() == (Rgb{180, 180, 180}));
    QTest::mouseRelease(&first, Qt::LeftButton);
    QCOMPARE(h.currentNumber(), 1);
    QVERIFY(h.text() == u"uno");
    QCOMPARE(h.txtCont.selStart(), 3);
    QVERIFY(first.backColor() == h.txtCont.backColor());
    QVERIFY(tabOfPage(h, 2).backColor() == (Rgb{200, 200, 200}));
  }

  void rightPressingATabShouldTurnItRedUntilTheClick() {
    EditorHarness h;
    h.openPages({u"uno", u"dos"});
    toolkit::Label& first = tabOfPage(h, 1);
    QTest::mousePress(&first, Qt::RightButton);
    QVERIFY(first.backColor() == (Rgb{240, 30, 30}));
  }

  void rightClickingATabShouldDeleteThatPage() {
    EditorHarness h;
    h.openPages({u"uno", u"dos", u"tres"});
    QTest::mouseClick(&tabOfPage(h, 1), Qt::RightButton);
    QVERIFY(h.pagesFromLeft() == (std::vector<std::u16string>{u"dos", u"tres"}));
    QCOMPARE(h.currentNumber(), 1);
    QVERIFY(h.text() == u"dos");
  }

  void rightClickingTheOnlyTabShouldWarnAndKeepThePage() {
    EditorHarness h;
    h.txtCont.setText(u"solo");
    QTest::mouseClick(h.tabs[0].get(), Qt::RightButton);
    QCOMPARE(h.messages.shown().size(), std::size_t{1});
    QCOMPARE(h.messages.shown()[0].text, QStringLiteral("No se puede eliminar la única página."));
    QVERIFY(h.text() == u"solo");
    QCOMPARE(h.txtCont.selStart(), 4);
  }

  void doubleClickingATabShouldInsertAPageRightOfIt() {
    EditorHarness h;
    h.openPages({u"uno", u"dos", u"tres"});
    EditorHarness::doubleClick(&tabOfPage(h, 2));
    QVERIFY(h.pagesFromLeft() == (std::vector<std::u16string>{u"uno", u"dos", u"", u"tres"}));
    QCOMPARE(h.currentNumber(), 3);
  }

  void doubleClickingWithNinePagesShouldSayTheLimitOnce() {
    EditorHarness h;
    h.openPages({u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"});
    EditorHarness::doubleClick(&tabOfPage(h, 3));
    QCOMPARE(h.messages.shown().size(), std::size_t{1});
    QCOMPARE(h.state().tabLast, 8);
    QVERIFY(h.text() == u"3");
  }
};

QTEST_MAIN(TabStripTest)
#include "tab_strip_test.moc"
