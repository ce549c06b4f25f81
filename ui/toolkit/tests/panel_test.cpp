// Borderless panels: the back colour fills the whole box, edges included, and it reaches the
// children that do not paint their own.
#include <QTest>

#include "ui/toolkit/panel.h"

using namespace tallybird::toolkit;

class PanelTest : public QObject {
  Q_OBJECT
 private slots:
  void backColorShouldFillWholeBoxWithoutBorder();
  void tipAndSizeShouldReadBackAsSet();
};

void PanelTest::backColorShouldFillWholeBoxWithoutBorder() {
  Panel outer(nullptr, "frmeTCont");
  outer.setBounds(0, 0, 3000, 1500);
  outer.setBackColor({0, 0, 0});
  Panel inner(&outer, "frmeSCont");
  // In pixels this box is 100 x 17 at (8, 4), inside an outer panel of 200 x 100.
  inner.setBounds(120, 60, 1500, 255);
  inner.setBackColor({128, 128, 128});
  outer.show();

  const QImage image = outer.grab().toImage();
  // QRect's corners are the outermost pixels inside the box, so even a border one pixel wide would
  // show up in this check.
  const QRect box = inner.geometry();
  for (QPoint p :
       {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight(), box.center()}) {
    QCOMPARE(image.pixelColor(p), QColor(128, 128, 128));
  }
  // One pixel up and left of the inner panel the outer colour must still show, so the inner fill
  // does not spill over.
  QCOMPARE(image.pixelColor(box.topLeft() - QPoint(1, 1)), QColor(0, 0, 0));
  QCOMPARE(image.pixelColor(image.rect().bottomRight()), QColor(0, 0, 0));

  inner.setBackColor({20, 20, 20});
  QCOMPARE(inner.grab().toImage().pixelColor(0, 0), QColor(20, 20, 20));
}

void PanelTest::tipAndSizeShouldReadBackAsSet() {
  Panel panel(nullptr, "frmeTCont");
  panel.setToolTipText(u" Barra de herramientas ");
  // 11895 twips are exactly 793 pixels, so the width reads back unrounded.
  panel.setBounds(0, 0, 11895, 375);
  QCOMPARE(panel.toolTip(), QString(" Barra de herramientas "));
  QCOMPARE(panel.width(), 11895);
  QCOMPARE(panel.objectName(), QString("frmeTCont"));
  // Clicking a panel must not take the keyboard focus from another control.
  QCOMPARE(panel.focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(PanelTest)
#include "panel_test.moc"
