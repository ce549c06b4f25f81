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

class PanelTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { installAccessibility(); }  // as a form does
  void backColorShouldFillWholeBoxWithoutBorder();
  void tipAndSizeShouldReadBackAsSet();
  void readersShouldReadTheControlsRowByRowFromTheLeftWhateverTheirStacking();
};

void PanelTest::backColorShouldFillWholeBoxWithoutBorder() {
  Panel outer(nullptr, "frmeTCont");
  outer.setBounds(0, 0, 3000, 1500);
  outer.setBackColor({0, 0, 0});
  Panel inner(&outer, "frmeSCont");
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
    label.setBounds(left < 0 ? 0 : left, left < 0 ? 500 : 0, 1500, 255);
    label.setCaption(caption);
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

QTEST_MAIN(PanelTest)
#include "panel_test.moc"
