// SPDX-License-Identifier: MIT
// Geometry in twips: what is set reads back exactly, the widget gets the rounded pixels, and a
// negative size is refused without touching the control.
#include <QTest>
#include <QWidget>

#include "toolkit/control.h"

using tallybird::toolkit::Control;
using tallybird::toolkit::RefusedSize;

namespace {

// The smallest widget with twips geometry.
class Box : public QWidget, public Control {
 public:
  Box() : Control(static_cast<QWidget&>(*this)) {}
  using Control::height;
  using Control::width;
};

}  // namespace

class ControlTest : public QObject {
  Q_OBJECT
 private slots:
  void setTwipsShouldReadBackExactlyAndPlaceRoundedPixels_data();
  void setTwipsShouldReadBackExactlyAndPlaceRoundedPixels();
  void negativeSizeShouldBeRefusedAndLeaveControlUnchanged_data();
  void negativeSizeShouldBeRefusedAndLeaveControlUnchanged();
};

void ControlTest::setTwipsShouldReadBackExactlyAndPlaceRoundedPixels_data() {
  QTest::addColumn<bool>("viaBounds");
  QTest::addColumn<QRect>("twips");  // left, top, width, height
  QTest::addColumn<QRect>("pixels");

  QTest::newRow("whole pixels") << false << QRect(12240, 420, 3315, 615) << QRect(816, 28, 221, 41);
  // 6370 is a client height of 6735 less 365: not a whole number of pixels.
  QTest::newRow("height H - 365") << false << QRect(0, 360, 15615, 6370) << QRect(0, 24, 1041, 425);
  // Edges round, so the width in pixels follows from both edges.
  QTest::newRow("fractional edges") << true << QRect(250, 7, 13455, 6370) << QRect(17, 0, 897, 425);
  QTest::newRow("negative place") << true << QRect(-100, -8, 255, 1) << QRect(-7, -1, 17, 1);
  QTest::newRow("zero size") << false << QRect(300, 0, 0, 0) << QRect(20, 0, 0, 0);
}

void ControlTest::setTwipsShouldReadBackExactlyAndPlaceRoundedPixels() {
  QFETCH(bool, viaBounds);
  QFETCH(QRect, twips);
  QFETCH(QRect, pixels);
  Box box;
  if (viaBounds) {
    box.setBounds(twips.x(), twips.y(), twips.width(), twips.height());
  } else {
    box.setWidth(twips.width());
    box.setLeft(twips.x());
    box.setHeight(twips.height());
    box.setTop(twips.y());
  }
  QCOMPARE(box.left(), twips.x());
  QCOMPARE(box.top(), twips.y());
  QCOMPARE(box.width(), twips.width());
  QCOMPARE(box.height(), twips.height());
  QCOMPARE(box.geometry(), pixels);
}

void ControlTest::negativeSizeShouldBeRefusedAndLeaveControlUnchanged_data() {
  QTest::addColumn<int>("which");  // 0 width, 1 height, 2 bounds with a negative width
  QTest::newRow("width -1") << 0;
  QTest::newRow("height -15") << 1;
  QTest::newRow("bounds") << 2;
}

void ControlTest::negativeSizeShouldBeRefusedAndLeaveControlUnchanged() {
  QFETCH(int, which);
  Box box;
  box.setBounds(600, 60, 1335, 255);
  const QRect before = box.geometry();
  switch (which) {
    case 0:
      QVERIFY_THROWS_EXCEPTION(RefusedSize, box.setWidth(-1));
      break;
    case 1:
      QVERIFY_THROWS_EXCEPTION(RefusedSize, box.setHeight(-15));
      break;
    default:
      QVERIFY_THROWS_EXCEPTION(RefusedSize, box.setBounds(0, 0, -1, 100));
  }
  QCOMPARE(box.left(), 600);
  QCOMPARE(box.top(), 60);
  QCOMPARE(box.width(), 1335);
  QCOMPARE(box.height(), 255);
  QCOMPARE(box.geometry(), before);
}

QTEST_MAIN(ControlTest)
#include "control_test.moc"
