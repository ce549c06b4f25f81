// SPDX-License-Identifier: MIT
// Borderless panels: the back colour fills the whole box, edges included, and it reaches the
// children that do not paint their own; screen readers read the children in screen order.
#include <QAccessible>
#include <QTest>
#include <array>
#include <memory>
#include <vector>

#include "toolkit/accessibility.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

using namespace tallybird::toolkit;

// These tests build panels and their children, show them, and check grabbed pixels, the
// accessibility tree or counted paint events. Bounds are given in twips, 15 to a pixel, while
// geometry() and grabbed images are in pixels. The accessibility hook is installed once before the
// tests, and the reading order test depends on it. The hiding test puts one paint counter under a
// panel and another inside it, so it can tell whether the panel reached the screen and whether
// hiding it cost a repaint.
class PanelTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { installAccessibility(); }  // as a form does
  void backColorShouldFillWholeBoxWithoutBorder();
  void tipAndSizeShouldReadBackAsSet();
  void readersShouldReadTheControlsRowByRowFromTheLeftWhateverTheirStacking();
  void panelHiddenAgainShouldRepaintWhatLiesUnderItOnlyOnceItWasPainted_data();
  void panelHiddenAgainShouldRepaintWhatLiesUnderItOnlyOnceItWasPainted();
};

void PanelTest::backColorShouldFillWholeBoxWithoutBorder() {
  Panel outer(nullptr, "frmeTCont");
  outer.setBounds(0, 0, 3000, 1500);
  outer.setBackColor({0, 0, 0});
  Panel inner(&outer, "frmeSCont");
  // In pixels this is a box at (8, 4), 100 wide and 17 high. The five sampled points are its
  // corners and centre, where a frame or an unfilled edge would show another colour.
  inner.setBounds(120, 60, 1500, 255);
  inner.setBackColor({128, 128, 128});
  outer.show();

  const QImage image = outer.grab().toImage();
  const QRect box = inner.geometry();
  for (QPoint p :
       {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight(), box.center()}) {
    QCOMPARE(image.pixelColor(p), QColor(128, 128, 128));
  }
  QCOMPARE(image.pixelColor(box.topLeft() - QPoint(1, 1)), QColor(0, 0, 0));
  QCOMPARE(image.pixelColor(image.rect().bottomRight()), QColor(0, 0, 0));

  inner.setBackColor({20, 20, 20});
  QCOMPARE(inner.grab().toImage().pixelColor(0, 0), QColor(20, 20, 20));
}

void PanelTest::tipAndSizeShouldReadBackAsSet() {
  Panel panel(nullptr, "frmeTCont");
  panel.setToolTipText(u" Barra de herramientas ");
  panel.setBounds(0, 0, 11895, 375);
  QCOMPARE(panel.toolTip(), QString(" Barra de herramientas "));
  // The width reads back in twips as it was set, not as the 793 pixels it takes on screen.
  QCOMPARE(panel.width(), 11895);
  QCOMPARE(panel.objectName(), QString("frmeTCont"));
  QCOMPARE(panel.focusPolicy(), Qt::NoFocus);
}

void PanelTest::readersShouldReadTheControlsRowByRowFromTheLeftWhateverTheirStacking() {
  Panel panel(nullptr, "frmeSCont");
  panel.setBounds(0, 0, 6000, 1000);
  // Created right to left, each stacked below the one made before it, as the counters are.
  const std::array<std::pair<int, std::u16string_view>, 5> places{
      {{4500, u"RENGLÓN"}, {3000, u"1"}, {1500, u"CARACTERES"}, {0, u"0"}, {-1, u"abajo"}}};
  std::vector<std::unique_ptr<Label>> labels;
  for (const auto& [left, caption] : places) {
    auto& label = *labels.emplace_back(std::make_unique<Label>(&panel, "lbl"));
    // A left of -1 marks the label of the second row: it goes to x 0 and y 500, below the other
    // four.
    label.setBounds(left < 0 ? 0 : left, left < 0 ? 500 : 0, 1500, 255);
    label.setCaption(caption);
    // Lowering each new label leaves "abajo" at the bottom of the stack, so reading in stacking
    // order would begin with it, although it belongs last on screen.
    label.lower();
  }
  panel.show();

  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&panel);
  QStringList read;
  for (int i = 0; i < reader->childCount(); ++i) {
    read << reader->child(i)->text(QAccessible::Name);
    QCOMPARE(reader->indexOfChild(reader->child(i)), i);
  }
  QCOMPARE(read, (QStringList{"0", "CARACTERES", "1", "RENGLÓN", "abajo"}));
}

namespace {

// A widget that counts the paints it gets.
class PaintCounter : public QWidget {
 public:
  using QWidget::QWidget;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

void PanelTest::panelHiddenAgainShouldRepaintWhatLiesUnderItOnlyOnceItWasPainted_data() {
  QTest::addColumn<bool>("paintedBetween");
  QTest::addColumn<bool>("coveredByAnOpaqueControl");  // painted in the panel's place
  QTest::newRow("hidden before any paint") << false << false;
  QTest::newRow("hidden after a paint") << true << false;
  QTest::newRow("covered, hidden before any paint") << false << true;
  QTest::newRow("covered, hidden after a paint") << true << true;
}

void PanelTest::panelHiddenAgainShouldRepaintWhatLiesUnderItOnlyOnceItWasPainted() {
  QFETCH(bool, paintedBetween);
  QFETCH(bool, coveredByAnOpaqueControl);
  QWidget window;
  window.resize(300, 200);
  PaintCounter under(&window);
  under.setGeometry(0, 0, 300, 200);
  Panel panel(&window, "frmeCount");
  panel.setBounds(1500, 1500, 1695, 375);
  // 1695 by 375 twips are 113 by 25 pixels, so this child covers the panel completely.
  PaintCounter inside(&panel);  // as the indicator's caption fills it
  inside.setGeometry(0, 0, 113, 25);
  inside.setAttribute(Qt::WA_OpaquePaintEvent, coveredByAnOpaqueControl);
  panel.hide();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  // Drops the paints from opening the window, so that the counts below come from showing and
  // hiding the panel alone.
  under.paints = 0;

  panel.show();
  QVERIFY(panel.isVisibleTo(&window));
  // Waits until the child was really painted. In the other rows the panel is hidden before the
  // event loop gets a chance to paint it.
  if (paintedBetween) QTRY_COMPARE(inside.paints, 1);
  panel.hide();
  QVERIFY(!panel.isVisibleTo(&window));
  // Gives an unwanted repaint time to arrive; without the wait a count of 0 would prove nothing.
  QTest::qWait(20);
  QCOMPARE(under.paints, paintedBetween ? 1 : 0);

  // Shown and painted again, its hiding repaints what lies under it.
  panel.show();
  // The counts run on from the first round, so a row that was painted before now expects 2 and one
  // that was not expects 1.
  QTRY_COMPARE(inside.paints, paintedBetween ? 2 : 1);
  panel.hide();
  QTRY_COMPARE(under.paints, paintedBetween ? 2 : 1);
}

QTEST_MAIN(PanelTest)
#include "panel_test.moc"
