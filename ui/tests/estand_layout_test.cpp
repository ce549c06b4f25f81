// SPDX-License-Identifier: MIT
// The layout pass of the editor window: where each control goes for a client size, where a
// refused size ends the pass, and the counters-bar rule.
#include <QTest>
#include <functional>
#include <map>

#include "test_support/ui.h"
#include "ui/frm_estand.h"

using namespace tallybird;
using namespace tallybird::ui;
using namespace tallybird::ui::testing;

namespace {

// At 96 dpi a pixel is 15 twips, so this size would be 1000 by 400 pixels there. The sizes the
// tests ask for are multiples of 15, which keeps them on whole pixels at that scale.
constexpr int kWidth = 15000;  // twips, a client width every test starts from
constexpr int kHeight = 6000;  // twips

// A value the layout pass sets, read back from the window.
using Probe = std::function<int(EstandControls&)>;

// Maps a printable name to the code that reads the value, so data rows can carry a plain string
// and a failure can name the control. The map is built on the first call and shared after that.
// Look names up with at(): a mistyped name then throws instead of passing unnoticed.
const std::map<QString, Probe>& probes() {
  static const std::map<QString, Probe> all{
      {"frmeTexto.height", [](EstandControls& c) { return c.frmeTexto.height(); }},
      {"frmeTexto.width", [](EstandControls& c) { return c.frmeTexto.width(); }},
      {"txtCont.height", [](EstandControls& c) { return c.txtCont.height(); }},
      {"txtCont.width", [](EstandControls& c) { return c.txtCont.width(); }},
      {"lblRegla.height", [](EstandControls& c) { return c.lblRegla.height(); }},
      {"lnRegla.y2", [](EstandControls& c) { return c.lnRegla.y2(); }},
      {"frmeTCont.width", [](EstandControls& c) { return c.frmeTCont.width(); }},
      {"frmeHelp.height", [](EstandControls& c) { return c.frmeHelp.height(); }},
      {"lblTitle.width", [](EstandControls& c) { return c.lblTitle.width(); }},
      {"txtHelp.width", [](EstandControls& c) { return c.txtHelp.width(); }},
      {"txtHelp.height", [](EstandControls& c) { return c.txtHelp.height(); }},
      {"lblAbout.width", [](EstandControls& c) { return c.lblAbout.width(); }},
      {"frmeSCont.left", [](EstandControls& c) { return c.frmeSCont.left(); }},
      {"frmeTabs.left", [](EstandControls& c) { return c.frmeTabs.left(); }},
      {"frmeTools.left", [](EstandControls& c) { return c.frmeTools.left(); }},
      {"frmeCount.left", [](EstandControls& c) { return c.frmeCount.left(); }},
      {"frmeCount.top", [](EstandControls& c) { return c.frmeCount.top(); }},
      {"frmeHelp.left", [](EstandControls& c) { return c.frmeHelp.left(); }},
      {"lblAbout.top", [](EstandControls& c) { return c.lblAbout.top(); }},
  };
  return all;
}

// Takes a snapshot of every probe as plain numbers. Two snapshots from the same window can be
// compared whole or name by name after the window has changed.
std::map<QString, int> readAll(FrmEstand& window) {
  std::map<QString, int> values;
  for (const auto& [name, probe] : probes()) values[name] = probe(window.controls());
  return values;
}

}  // namespace

// Each test builds and shows its own window, brings its client area to a known size and reads the
// controls back, so no layout state passes from one test or data row to the next. Qt Test runs a
// slot once per row of the slot with the same name plus _data. The expected numbers are written
// out as arithmetic on the client size, so a changed margin in the layout pass has to be changed
// here too.
class EstandLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  // Windows are destroyed at the end of each test. With this setting off, the closing of the last
  // one does not ask the application to quit while other tests still have to run.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void layoutShouldFitTheControlsToTheClientArea_data() {
    QTest::addColumn<QString>("probe");
    QTest::addColumn<int>("expected");
    QTest::newRow("writing area height") << "frmeTexto.height" << kHeight - 365;
    QTest::newRow("writing area width") << "frmeTexto.width" << kWidth;
    QTest::newRow("page height") << "txtCont.height" << kHeight - 365;
    QTest::newRow("page width") << "txtCont.width" << kWidth - 315;
    QTest::newRow("ruler height") << "lblRegla.height" << kHeight - 365;
    // The line ends 380 twips below the ruler's own height: 6000 - 365 + 380 = 6015.
    QTest::newRow("ruler line") << "lnRegla.y2" << kHeight - 365 + 380;
    QTest::newRow("counters bar, one page") << "frmeTCont.width" << kWidth - 855;
    QTest::newRow("help panel height") << "frmeHelp.height" << kHeight - 365 - 120;
    // The widths inside the help panel come from fixed numbers, 5295 - 240 = 5055, and do not
    // depend on the client width.
    QTest::newRow("help title") << "lblTitle.width" << 5295 - 240;
    QTest::newRow("help box width") << "txtHelp.width" << 5295 - 240;
    // The panel is 6000 - 485 = 5515 high, and its other parts take 375 + 375 + 360 = 1110, which
    // leaves 4405 for the box.
    QTest::newRow("help box height") << "txtHelp.height" << kHeight - 485 - (375 + 375 + 360);
    QTest::newRow("about button width") << "lblAbout.width" << 5295 - 240;
    QTest::newRow("strip centred") << "frmeSCont.left" << 1245;  // 14145 / 2 - 11655 / 2
    QTest::newRow("tab strip at the right") << "frmeTabs.left" << kWidth - 3735;
    QTest::newRow("toolbar") << "frmeTools.left" << kWidth - 3375;
    QTest::newRow("indicator left") << "frmeCount.left" << kWidth - 2055;
    QTest::newRow("indicator top") << "frmeCount.top" << kHeight - 855;
    QTest::newRow("help panel left") << "frmeHelp.left" << kWidth - 5355;
    QTest::newRow("about button top") << "lblAbout.top" << kHeight - 485 - 495;
  }
  void layoutShouldFitTheControlsToTheClientArea() {
    QFETCH(QString, probe);
    QFETCH(int, expected);
    FrmEstand window;
    window.show();
    // QVERIFY returns from the test when the resize does not succeed, so the probe is never
    // compared against a size the window did not reach.
    QVERIFY(resizeClient(window, kWidth, kHeight));
    QCOMPARE(probes().at(probe)(window.controls()), expected);
  }

  // Each row shrinks the window so that one step is refused: the probes of the steps before
  // it follow the new size, the probes of the steps after it keep their values.
  void aRefusedSizeShouldEndThePassAtItsStep_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("followed");
    QTest::addColumn<QStringList>("kept");
    // 300 - 365 = -65, so the very first height is refused. The width also differs from the
    // starting one, so the width and left probes would move if the pass went on.
    QTest::newRow("lower than the bars: nothing changes")
        << kWidth - 1500 << 300 << QStringList{}
        << QStringList{"frmeTexto.height", "frmeTexto.width", "frmeTabs.left", "frmeHelp.left"};
    // 300 - 315 = -15 for the page width, while the height of 4005 still gives the writing area
    // 3640.
    QTest::newRow("narrower than the ruler: ends at the page width")
        << 300 << 4005 << QStringList{"frmeTexto.height", "frmeTexto.width", "txtCont.height"}
        << QStringList{"txtCont.width", "lblRegla.height", "frmeTCont.width", "frmeTabs.left"};
    // The page width still fits, 600 - 315 = 285, but the counters bar for one page would be 600 -
    // 855 = -255.
    QTest::newRow("narrower than the tabs: ends at the counters bar")
        << 600 << 4005 << QStringList{"txtCont.width", "lblRegla.height", "lnRegla.y2"}
        << QStringList{"frmeTCont.width", "frmeHelp.height", "frmeTabs.left", "frmeHelp.left"};
    // The writing area keeps 450 - 365 = 85, but the help panel would get 450 - 485 = -35.
    QTest::newRow("no room for the help panel: ends at its height")
        << kWidth - 1500 << 450 << QStringList{"txtCont.height", "frmeTCont.width"}
        << QStringList{"frmeHelp.height", "txtHelp.height", "frmeSCont.left", "frmeTabs.left",
                       "frmeCount.top"};
    // The panel itself fits with 1500 - 485 = 1015, but its other parts need 1110, so the box
    // would get -95. The left and top positions listed as kept are set after this step.
    QTest::newRow("help panel lower than its parts: ends at the help box")
        << kWidth - 1500 << 1500
        << QStringList{"frmeHelp.height", "txtCont.height", "frmeTCont.width"}
        << QStringList{"txtHelp.height", "frmeSCont.left", "frmeTabs.left", "frmeTools.left",
                       "frmeCount.left", "frmeCount.top",  "frmeHelp.left", "lblAbout.top"};
  }
  void aRefusedSizeShouldEndThePassAtItsStep() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QStringList, followed);
    QFETCH(QStringList, kept);
    FrmEstand window;
    window.show();
    QVERIFY(resizeClient(window, kWidth, kHeight));
    // The snapshot must be taken after the first resize and before the second, since it is the
    // reference for both lists.
    const std::map<QString, int> before = readAll(window);

    QVERIFY(resizeClient(window, width, height));

    const std::map<QString, int> after = readAll(window);
    for (const QString& name : followed) {
      // Only a change is checked here; exact values belong to the test above. A probe listed as
      // followed must therefore depend on the dimension that the row alters.
      QVERIFY2(after.at(name) != before.at(name), qPrintable(name + " did not follow"));
    }
    for (const QString& name : kept) QCOMPARE(after.at(name), before.at(name));
  }

  // The expected margin is 495 plus 360 for each page: 855 for one, 1215 for two, 3735 for nine.
  // With nine pages the bar ends exactly at the left edge of the tab strip, kWidth - 3735.
  void countersBarShouldEndWhereTheLeftmostTabBegins_data() {
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("barWidth");
    QTest::newRow("one page") << 1 << kWidth - 855;
    QTest::newRow("two pages") << 2 << kWidth - 1215;
    QTest::newRow("nine pages") << 9 << kWidth - 3735;
  }
  void countersBarShouldEndWhereTheLeftmostTabBegins() {
    QFETCH(int, pages);
    QFETCH(int, barWidth);
    FrmEstand window;
    window.show();
    // tabLast is a zero-based index, so nine pages means 8. It is set before the resize because
    // the layout pass reads it, and the last check expects tabCount to hold the matching number of
    // pages afterwards.
    window.editor().state.tabLast = static_cast<std::int16_t>(pages - 1);
    QVERIFY(resizeClient(window, kWidth, kHeight));
    QCOMPARE(window.controls().frmeTCont.width(), barWidth);
    QCOMPARE(int{window.editor().state.tabCount}, pages);
  }

  // The bar is 8145 wide here and the strip 11655, so plain centring would give a negative left of
  // about -1755. The expected result is 0 instead.
  void stripShouldStartAtTheBarsLeftWhenTheBarIsNarrower() {
    FrmEstand window;
    window.show();
    QVERIFY(resizeClient(window, 9000, kHeight));
    QCOMPARE(window.controls().frmeTCont.width(), 9000 - 855);
    QCOMPARE(window.controls().frmeSCont.left(), 0);
  }

  void countersBarRuleShouldRefuseANegativeWidthAndKeepTheBar() {
    FrmEstand window;
    window.show();
    // With one page the bar gets 3000 - 855 = 2145, a valid width to fall back on when the next
    // one is refused.
    QVERIFY(resizeClient(window, 3000, kHeight));
    const int bar = window.controls().frmeTCont.width();
    const int strip = window.controls().frmeSCont.left();
    window.editor().state.tabLast = 8;
    window.editor().state.tabCount = 9;  // 9 tabs need 3735 twips
    // Runs the bar rule through its hook, without a resize, so both tab fields are set by hand to
    // agree. 3000 - 3735 = -735 is refused, and bar and strip must stay as they were.
    window.editor().hooks.applyCountersBar();
    QCOMPARE(window.controls().frmeTCont.width(), bar);
    QCOMPARE(window.controls().frmeSCont.left(), strip);

    // A refusal must not block later calls: two tabs fit again, giving 3000 - 1215 = 1785.
    window.editor().state.tabLast = 1;
    window.editor().state.tabCount = 2;
    window.editor().hooks.applyCountersBar();
    QCOMPARE(window.controls().frmeTCont.width(), 3000 - 1215);
  }

  void aMinimisedWindowShouldKeepItsLayoutUntilRestored() {
    FrmEstand window;
    window.show();
    QVERIFY(resizeClient(window, kWidth, kHeight));
    const std::map<QString, int> before = readAll(window);
    window.showMinimized();
    // The window state can change some time after the request, so the test waits for it before it
    // resizes.
    QTRY_VERIFY(window.windowState() == toolkit::WindowState::Minimized);
    window.setClientSize(9000, 4500);
    // Delivers pending events first, so that a resize handled late would show up in the
    // comparison.
    QCoreApplication::processEvents();
    QCOMPARE(readAll(window), before);

    window.showNormal();
    // Compares with the window's own client size, not a fixed number, so the test does not depend
    // on which size restoring brings back. The wait lets the layout pass catch up.
    QTRY_COMPARE(window.controls().frmeTexto.width(), window.scaleWidth());
    QCOMPARE(window.controls().frmeTexto.height(), window.scaleHeight() - 365);
  }

  void eachWindowShouldPlaceItsHelpPanelAgainstItsOwnRightEdge() {
    FrmEstand first;
    FrmEstand second;
    first.show();
    second.show();
    QVERIFY(resizeClient(first, kWidth, kHeight));
    QVERIFY(resizeClient(second, 9000, kHeight));
    // The first window is read only after the second was laid out at another width. A position
    // shared between windows would make one of the checks fail, as they expect 9645 and 3645.
    QCOMPARE(first.controls().frmeHelp.left(), kWidth - 5355);
    QCOMPARE(second.controls().frmeHelp.left(), 9000 - 5355);
  }
};

QTEST_MAIN(EstandLayoutTest)
#include "estand_layout_test.moc"
