// SPDX-License-Identifier: MIT
// The light and dark schemes on real editor windows, and the one flag they share.
#include <QScrollBar>
#include <QTest>

#include "core/global.h"
#include "test_support/ui.h"
#include "ui/frm_estand.h"
#include "ui/schemes.h"

using namespace tallybird;
using namespace tallybird::ui;
using namespace tallybird::ui::testing;

namespace {

// Checks that `window` shows `scheme` on its page, ruler, writing area and tab `tab`.
void verifyPainted(FrmEstand& window, const Scheme& scheme, int tab = 0) {
  // A failed QCOMPARE returns from this helper alone: the test is marked as failed, but its caller
  // goes on.
  EstandControls& c = window.controls();
  QCOMPARE(c.txtCont.backColor(), scheme.textBack);
  QCOMPARE(c.txtCont.foreColor(), scheme.textFore);
  QCOMPARE(c.lblTab[tab]->foreColor(), scheme.tabFore);
  QCOMPARE(c.lblRegla.backColor(), scheme.rulerBack);
  QCOMPARE(c.lblRegla.foreColor(), scheme.rulerFore);
  QCOMPARE(c.lnRegla.borderColor(), scheme.rulerLine);
  QCOMPARE(c.frmeTexto.backColor(), scheme.textBack);
  QCOMPARE(c.lblTab[tab]->backColor(), scheme.textBack);
}

// The mean lightness (0 black .. 1 white) of `box`'s scroll bar as drawn.
double scrollBarLightness(toolkit::TextBox& box) {
  const QImage bar = box.verticalScrollBar()->grab().toImage();
  double sum = 0;
  for (int y = 0; y < bar.height(); ++y) {
    for (int x = 0; x < bar.width(); ++x) sum += bar.pixelColor(x, y).lightnessF();
  }
  // The bar must have a size, so its window has to be shown and laid out first. A bar half black
  // and half white gives 0.5.
  return sum / (bar.width() * bar.height());
}

// Judges by the page's background alone; verifyPainted checks the rest.
bool isLight(FrmEstand& window) {
  return window.controls().txtCont.backColor() == kLightScheme.textBack;
}

}  // namespace

// Checks how eChangeColor, the shared dark flag and the colours of each window work together. The
// flag belongs to the process and not to a window, so it outlives the windows of a test and is
// reset around each one.
class SchemesTest : public QObject {
  Q_OBJECT
 private slots:
  // Windows are closed between the tests, and Qt would otherwise take the last one closing as the
  // signal to quit.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init() { mdlGlobal::darkMode = false; }
  void cleanup() {
    // Windows opened through eNewWindow are not locals of the test, so they are still there when
    // it ends.
    closeOpenedWindows();
    mdlGlobal::darkMode = false;
  }

  void firstWindowShouldOpenLightWithTheSchemesRulerText() {
    FrmEstand window;
    verifyPainted(window, kLightScheme);
    // The literal pins the ruler's text colour itself; the check above would still pass if the
    // scheme's constant changed.
    QCOMPARE(window.controls().lblRegla.foreColor(), (toolkit::Rgb{100, 100, 100}));
    QVERIFY(!mdlGlobal::darkMode);
  }

  void eachToggleShouldPaintTheSchemeOppositeToTheFlag_data() {
    QTest::addColumn<int>("toggles");
    QTest::addColumn<bool>("dark");
    QTest::newRow("once: dark") << 1 << true;
    QTest::newRow("twice: light again") << 2 << false;
    QTest::newRow("three times: dark") << 3 << true;
  }
  // The flag starts false, so an odd number of toggles ends dark and an even number light.
  void eachToggleShouldPaintTheSchemeOppositeToTheFlag() {
    QFETCH(int, toggles);
    QFETCH(bool, dark);
    FrmEstand window;
    for (int i = 0; i < toggles; ++i) window.eChangeColor();
    verifyPainted(window, dark ? kDarkScheme : kLightScheme);
    QCOMPARE(mdlGlobal::darkMode, dark);
  }

  void ctrlRShouldToggleTheScheme() {
    FrmEstand window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window.controls().txtCont, Qt::Key_R, Qt::ControlModifier);
    verifyPainted(window, kDarkScheme);
    QVERIFY(mdlGlobal::darkMode);
  }

  // Window a turns dark and sets the flag while b stays light. The first toggle of b clears the
  // flag and paints b light again, so b looks unchanged; the second sets the flag and turns b
  // dark. Window a stays dark throughout, even while the flag is false.
  void aToggleShouldFlipTheSharedFlagButRepaintOnlyItsWindow() {
    FrmEstand a;
    FrmEstand b;
    a.eChangeColor();
    QVERIFY(!isLight(a));
    QVERIFY(mdlGlobal::darkMode);
    QVERIFY(isLight(b));

    b.eChangeColor();  // paints the scheme opposite to the flag: the light one it shows
    QVERIFY(isLight(b));
    QVERIFY(!mdlGlobal::darkMode);

    b.eChangeColor();
    verifyPainted(b, kDarkScheme);
    QVERIFY(mdlGlobal::darkMode);
    QVERIFY(!isLight(a));
  }

  // The new window has had no toggle of its own, so its dark colours show that it follows the flag
  // when it opens.
  void aWindowOpenedAfterAToggleShouldOpenDark() {
    FrmEstand a;
    a.show();
    a.eChangeColor();
    a.eNewWindow();
    FrmEstand* opened = otherEditorWindow(a);
    QVERIFY(opened != nullptr);
    verifyPainted(*opened, kDarkScheme);
  }

  void theScrollBarsOfThePageAndTheHelpShouldTurnDarkWithTheScheme() {
    FrmEstand window;
    window.show();
    EstandControls& c = window.controls();
    // Both scroll bars must be there to be measured: F1 brings up the help, and 200 line breaks
    // make the text taller than the page.
    QTest::keyClick(&c.txtCont, Qt::Key_F1);
    c.txtCont.setText(std::u16string(200, u'\r'));
    const double page = scrollBarLightness(c.txtCont);
    const double help = scrollBarLightness(c.txtHelp);
    QVERIFY2(page > 0.5 && help > 0.5, qPrintable(QString("%1 %2").arg(page).arg(help)));

    window.eChangeColor();
    // The limits leave a gap, above 0.5 for light and below 0.35 for dark, so the test does not
    // hang on the exact shades the style draws.
    QVERIFY2(scrollBarLightness(c.txtCont) < 0.35,
             qPrintable(QString::number(scrollBarLightness(c.txtCont))));
    QVERIFY2(scrollBarLightness(c.txtHelp) < 0.35,
             qPrintable(QString::number(scrollBarLightness(c.txtHelp))));

    window.eChangeColor();
    // Toggling back must restore the lightness measured at the start, within the small tolerance
    // QCOMPARE allows for doubles.
    QCOMPARE(scrollBarLightness(c.txtCont), page);
    QCOMPARE(scrollBarLightness(c.txtHelp), help);
  }

  void aToggleShouldRecolourOnlyTheCurrentTab() {
    FrmEstand window;
    EditorState& state = window.editor().state;
    // The state is set directly, without making pages, so that the current tab is not slot 0. The
    // colours are noted before the toggle, because the other tabs must keep whatever they had and
    // not some fixed colour.
    state.tabLast = 5;
    state.tabCurrent = 3;
    std::array<toolkit::Rgb, kPageSlots> backs;
    std::array<toolkit::Rgb, kPageSlots> fores;
    for (int k = 0; k < kPageSlots; ++k) {
      backs[k] = window.controls().lblTab[k]->backColor();
      fores[k] = window.controls().lblTab[k]->foreColor();
    }
    window.eChangeColor();
    verifyPainted(window, kDarkScheme, 3);
    for (int k = 0; k < kPageSlots; ++k) {
      if (k == 3) continue;
      QCOMPARE(window.controls().lblTab[k]->backColor(), backs[k]);
      QCOMPARE(window.controls().lblTab[k]->foreColor(), fores[k]);
    }
  }
};

QTEST_MAIN(SchemesTest)
#include "schemes_test.moc"
