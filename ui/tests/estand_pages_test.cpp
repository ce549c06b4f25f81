// SPDX-License-Identifier: MIT
// Pages in the real editor window: the tab gestures and the page split as a user meets them,
// with the tab strip, the counters bar and the totals following.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "core/number_text.h"
#include "test_support/ui.h"
#include "toolkit/message_box.h"

using namespace tallybird;
using namespace tallybird::ui;
using namespace tallybird::ui::testing;

namespace {

constexpr int kClientWidth = 15615;  // twips

// A click or a double click on `tab` as the window system delivers it.
void clickTab(toolkit::Label& tab, Qt::MouseButton button) {
  // The event goes to the top-level window with the tab's centre in window coordinates, so Qt
  // itself finds the widget under the pointer. The window must have been shown first, or it may
  // have no handle yet.
  QTest::mouseClick(tab.window()->windowHandle(), button, {},
                    tab.mapTo(tab.window(), tab.rect().center()));
}
void doubleClickTab(toolkit::Label& tab) {
  QTest::mouseDClick(tab.window()->windowHandle(), Qt::LeftButton, {},
                     tab.mapTo(tab.window(), tab.rect().center()));
}

QStringList shownTabCaptions(FrmEstand& window) {
  QStringList captions;
  // Page 1 sits in the highest slot in use and the newest page in slot 0, so counting down gives
  // the captions from left to right. With two pages, slot 1 reads "1" and slot 0 reads "2".
  for (int slot = kLastSlot; slot >= 0; --slot) {
    toolkit::Label& tab = *window.controls().lblTab[slot];
    if (tab.isVisibleTo(&window)) captions << q(tab.caption());
  }
  return captions;
}

}  // namespace

// Each test builds its own window and so starts from a single empty page.
class EstandPagesTest : public QObject {
  Q_OBJECT
 private slots:
  void doubleClickThenRightClickShouldAddAndRemoveAPageWithTheBar() {
    FrmEstand window;
    window.show();
    QVERIFY(resizeClient(window, kClientWidth, 6735));
    QTest::keyClicks(&window.controls().txtCont, "uno");

    doubleClickTab(*window.controls().lblTab[0]);
    QCOMPARE(shownTabCaptions(window), (QStringList{"1", "2"}));
    // Two tabs take 360 each and 495 is kept besides, so the bar gets 15615 - 1215 = 14400.
    QCOMPARE(window.controls().frmeTCont.width(), kClientWidth - (360 * 2 + 495));
    QVERIFY(window.controls().txtCont.text().empty());

    // Slot 1 now holds page 1, the one with "uno"; the empty page 2 is on screen.
    clickTab(*window.controls().lblTab[1], Qt::RightButton);
    QCOMPARE(shownTabCaptions(window), (QStringList{"1"}));
    // One tab fewer gives the bar 360 back: 15615 - 855 = 14760.
    QCOMPARE(window.controls().frmeTCont.width(), kClientWidth - (360 + 495));
    QVERIFY(window.controls().txtCont.text().empty());  // the page right of page 1 is page 1 now
  }

  void aLongPasteShouldFlowIntoNumberedTabsAndTheTotals() {
    FrmEstand window;
    window.show();
    // Two and a half pages of text: two full pages and a third holding half the limit, which is
    // the page left on screen after the paste.
    const int length = 2 * kPageLimit + kPageLimit / 2;
    QGuiApplication::clipboard()->setText(QString(length, QLatin1Char('x')));
    QTest::keyClick(&window.controls().txtCont, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(shownTabCaptions(window), (QStringList{"1", "2", "3"}));
    QCOMPARE(window.controls().txtCont.text().size(), std::size_t{kPageLimit / 2});
    QVERIFY(window.controls().frmeCount.isDrawn());
    // The counters and tooltips are read only after this tick, which also takes the counting
    // indicator away.
    QVERIFY(runPendingTick(window));
    QVERIFY(!window.controls().frmeCount.isDrawn());
    QCOMPARE(window.editor().state.pagesCounted, 3);
    const QString half = q(numberText(kPageLimit / 2, u","));
    QCOMPARE(q(window.controls().lblCont[0]->caption()), half);
    // The totals cover all three pages, while the caption above and the page tooltip below count
    // page 3 alone. Only the start of each tooltip is compared.
    QVERIFY(window.controls().lblCont[3]->toolTip().startsWith(
        "  TOTAL  |  " + q(numberText(length, u",")) + "  CARACTER(ES)"));
    QVERIFY(window.controls().lblSign[0]->toolTip().startsWith("  PÁGINA 3  |  " + half +
                                                               "  CARACTERES"));
  }

  void clickingATabShouldShowItsPageAndLightIt() {
    FrmEstand window;
    window.show();
    QTest::keyClicks(&window.controls().txtCont, "uno");
    doubleClickTab(*window.controls().lblTab[0]);
    QTest::keyClicks(&window.controls().txtCont, "dos");
    // Adding the second page moved "uno" from slot 0 to slot 1.
    toolkit::Label& first = *window.controls().lblTab[1];
    clickTab(first, Qt::LeftButton);
    QVERIFY(window.controls().txtCont.text() == u"uno");
    QCOMPARE(window.windowTitle(), QStringLiteral("Tallybird | uno"));
    QVERIFY(first.backColor() == window.controls().txtCont.backColor());
    QVERIFY(window.controls().lblTab[0]->backColor() == (toolkit::Rgb{200, 200, 200}));
  }

  void aTenthPageShouldBeRefusedWithTheLimitMessage() {
    toolkit::ScriptedMessages messages;
    FrmEstand window;
    window.show();
    // The window starts with one page, so eight double clicks bring it to nine and the ninth is
    // refused, which gives exactly one message. Slot 0 can be clicked every time because a tab is
    // always there.
    for (int n = 0; n < 9; ++n) doubleClickTab(*window.controls().lblTab[0]);
    QCOMPARE(shownTabCaptions(window).size(), 9);
    QCOMPARE(messages.shown().size(), std::size_t{1});
    QCOMPARE(messages.shown()[0].text,
             QStringLiteral("Ha llegado al límite de páginas que se pueden agregar."));
  }

  void aWindowTooNarrowForTheBarShouldStillAddThePage() {
    FrmEstand window;
    window.show();
    // This is 1200, 15 short of the 1215 that two tabs and the fixed part take, so the bar's width
    // would come out at -15.
    QVERIFY(resizeClient(window, 360 * 2 + 495 - 15, 6735));
    const int barBefore = window.controls().frmeTCont.width();
    doubleClickTab(*window.controls().lblTab[0]);
    // `tabLast` counts from zero: 1 means two pages. The page is added although the bar keeps its
    // old width.
    QCOMPARE(window.editor().state.tabLast, 1);
    QCOMPARE(window.controls().frmeTCont.width(), barBefore);
  }
};

QTEST_MAIN(EstandPagesTest)
#include "estand_pages_test.moc"
