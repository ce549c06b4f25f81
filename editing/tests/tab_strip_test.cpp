// SPDX-License-Identifier: MIT
#include "editing/tab_strip.h"

#include <QAccessible>
#include <QtTest>

#include "editing/page_ops.h"
#include "test_support/editing.h"

using namespace tallybird;
using namespace tallybird::editing;
using tallybird::editing::testing::EditorHarness;
using tallybird::editing::testing::ScopedDarkMode;

namespace {

// Sends mouse events to the tabs and checks their colours, the pages and what screen readers are
// told. A press only colours the tab and sets tabPress; the release over the tab acts, a left one
// showing the page and a right one deleting it, while a double click inserts a page to its right.
// Slots run from the right, so tabOfPage turns a page number into a slot: of three pages, page 1
// is slot 2. The label it returns belongs to the slot, so after an insertion or deletion a tab has
// to be looked up again.
toolkit::Label& tabOfPage(EditorHarness& h, int number) {
  return *h.tabs[h.state().tabLast - (number - 1)];
}

// What screen readers get of the open tabs from the left, the current one marked with "*",
// then the text box's name.
QStringList readerView(EditorHarness& h) {
  QStringList view;
  for (int number = 1; number <= h.state().tabLast + 1; ++number) {
    // Qt keeps the interface in its own cache and owns it, so it must not be deleted here.
    QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(&tabOfPage(h, number));
    view << tab->text(QAccessible::Name) + (tab->state().selected ? "*" : "");
  }
  view << QAccessible::queryAccessibleInterface(&h.txtCont)->text(QAccessible::Name);
  return view;
}

}  // namespace

class TabStripTest : public QObject {
  Q_OBJECT
 private slots:
  void pressingTheCurrentTabShouldLightItUntilRelease() {
    EditorHarness h;
    // Press and release are sent apart, because a whole click would pass over the pressed colour
    // and tabPress 1 before they could be checked.
    QTest::mousePress(h.tabs[0].get(), Qt::LeftButton);
    QVERIFY(h.tabs[0]->backColor() == (toolkit::Rgb{230, 230, 230}));
    QCOMPARE(h.state().tabPress, 1);
    QTest::mouseRelease(h.tabs[0].get(), Qt::LeftButton);
    QVERIFY(h.tabs[0]->backColor() == h.txtCont.backColor());
    QCOMPARE(h.state().tabPress, 0);
  }

  void pressingTheCurrentTabInTheDarkSchemeShouldDarkenIt() {
    EditorHarness h;
    const ScopedDarkMode dark;
    QTest::mousePress(h.tabs[0].get(), Qt::LeftButton);
    QVERIFY(h.tabs[0]->backColor() == (toolkit::Rgb{60, 60, 60}));
  }

  void clickingAnotherTabShouldPressItThenShowItsPage() {
    EditorHarness h;
    // Without a number openPages leaves the last page current, so page 1 is a tab other than the
    // current one.
    h.openPages({u"uno", u"dos"});
    toolkit::Label& first = tabOfPage(h, 1);
    QTest::mousePress(&first, Qt::LeftButton);
    QVERIFY(first.backColor() == (toolkit::Rgb{180, 180, 180}));
    QTest::mouseRelease(&first, Qt::LeftButton);
    QCOMPARE(h.currentNumber(), 1);
    QVERIFY(h.text() == u"uno");
    QCOMPARE(h.txtCont.selStart(), 3);
    QVERIFY(first.backColor() == h.txtCont.backColor());
    // The tab that was current has to fall back to the resting grey, so showing a page recolours
    // more than the tab clicked.
    QVERIFY(tabOfPage(h, 2).backColor() == (toolkit::Rgb{200, 200, 200}));
  }

  void rightPressingATabShouldTurnItRedUntilTheClick() {
    EditorHarness h;
    h.openPages({u"uno", u"dos"});
    toolkit::Label& first = tabOfPage(h, 1);
    // There is no release, so the page is still there and the colour is the one effect to see.
    QTest::mousePress(&first, Qt::RightButton);
    QVERIFY(first.backColor() == (toolkit::Rgb{240, 30, 30}));
  }

  void rightClickingATabShouldDeleteThatPage() {
    EditorHarness h;
    h.openPages({u"uno", u"dos", u"tres"});
    QTest::mouseClick(&tabOfPage(h, 1), Qt::RightButton);
    QVERIFY(h.pagesFromLeft() == (std::vector<std::u16string>{u"dos", u"tres"}));
    // "tres" was on screen before the click. The page that moves into the place of the deleted one
    // is shown instead, here "dos" as the new page 1.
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
    // The first click makes page 2 current and the double click then inserts to the right of it,
    // which gives the new page number 3.
    EditorHarness::doubleClick(&tabOfPage(h, 2));
    QVERIFY(h.pagesFromLeft() == (std::vector<std::u16string>{u"uno", u"dos", u"", u"tres"}));
    QCOMPARE(h.currentNumber(), 3);
  }

  // A gesture on page 2 of 3 whose last release ends away from the tab.
  void aPressEndedAwayFromTheTabShouldChangeNoPage_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("pages");  // after the gesture
    QTest::addColumn<int>("current");
    // Page 3 is current from the start, so a 3 here means that the press on page 2 left the page
    // on screen alone.
    QTest::newRow("left") << Qt::LeftButton << false << 3 << 3;
    QTest::newRow("right") << Qt::RightButton << false << 3 << 3;
    // The first click of a double click shows page 2; the double click inserts nothing.
    QTest::newRow("left double click") << Qt::LeftButton << true << 3 << 2;
  }
  void aPressEndedAwayFromTheTabShouldChangeNoPage() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, doubleClick);
    QFETCH(int, pages);
    QFETCH(int, current);
    EditorHarness h;
    h.openPages({u"uno", u"dos", u"tres"});
    toolkit::Label& second = tabOfPage(h, 2);
    if (doubleClick) {
      QTest::mouseClick(&second, button);
      QTest::mouseDClick(&second, button);
    } else {
      QTest::mousePress(&second, button);
    }
    // All three gestures end with this release. It lies ten pixels left of the tab's edge and
    // halfway down, so it misses the tab by its horizontal position alone.
    QTest::mouseRelease(&second, button, {}, QPoint(-10, second.height() / 2));

    QCOMPARE(h.state().tabLast + 1, pages);
    QCOMPARE(h.currentNumber(), current);
    QCOMPARE(h.messages.shown().size(), std::size_t{0});
    // Every tab at rest: the right button's red is gone too.
    for (int number = 1; number <= pages; ++number) {
      // At rest the current tab has the text box's own background and the others the light grey,
      // so the expected colour depends on the number.
      const toolkit::Rgb rest =
          number == current ? h.txtCont.backColor() : toolkit::Rgb{200, 200, 200};
      QVERIFY2(tabOfPage(h, number).backColor() == rest, qPrintable(QString::number(number)));
    }
    QCOMPARE(h.state().tabPress, 0);
  }

  void screenReadersShouldReadTheTabsAndThePageByTheirNumber() {
    EditorHarness h;
    QCOMPARE(readerView(h), (QStringList{"Página 1*", "Página 1"}));
    QCOMPARE(QAccessible::queryAccessibleInterface(h.tabs[0].get())->role(), QAccessible::PageTab);
    h.openPages({u"uno", u"dos", u"tres"}, 2);
    // The last entry is the text box, whose name follows the current page: page 2 is starred and
    // the box reads "Página 2".
    QCOMPARE(readerView(h), (QStringList{"Página 1", "Página 2*", "Página 3", "Página 2"}));
    EditorHarness::doubleClick(&tabOfPage(h, 1));
    QCOMPARE(readerView(h),
             (QStringList{"Página 1", "Página 2*", "Página 3", "Página 4", "Página 2"}));
    // Deleting page 4 makes its left neighbour current, so both the star and the text box's name
    // move to page 3.
    QTest::mouseClick(&tabOfPage(h, 4), Qt::RightButton);
    QCOMPARE(readerView(h), (QStringList{"Página 1", "Página 2", "Página 3*", "Página 3"}));
  }

  void doubleClickingWithNinePagesShouldSayTheLimitOnce() {
    EditorHarness h;
    h.openPages({u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"});
    EditorHarness::doubleClick(&tabOfPage(h, 3));
    // The first click of the gesture only shows page 3; the refused insertion is the single source
    // of the message.
    QCOMPARE(h.messages.shown().size(), std::size_t{1});
    QCOMPARE(h.state().tabLast, 8);
    QVERIFY(h.text() == u"3");
  }
};

QTEST_MAIN(TabStripTest)
#include "tab_strip_test.moc"
