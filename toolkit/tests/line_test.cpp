// SPDX-License-Identifier: MIT
// Lines: the widget covers the bounding box of the two points (at least the thickness), draws
// the line in its colour and nothing else, and lets clicks through to what lies below.
#include <QTest>

#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/panel.h"

using namespace tallybird::toolkit;

class LineTest : public QObject {
  Q_OBJECT
 private slots:
  void boxShouldCoverPointsAndThickness_data();
  void boxShouldCoverPointsAndThickness();
  void setX2ShouldGrowLineAndKeepOtherPoints();
  void lineShouldPaintOnlyItselfInBorderColour();
  void clickOnLineShouldReachLabelUnderIt();
};

void LineTest::boxShouldCoverPointsAndThickness_data() {
  QTest::addColumn<QRect>("points");  // (x1, y1) and (x2, y2) in twips, as QRect corners
  QTest::addColumn<int>("thickness");
  QTest::addColumn<QRect>("box");  // pixels, in the container

  QTest::newRow("vertical ruler") << QRect(QPoint(240, 0), QPoint(240, 7080)) << 1
                                  << QRect(16, 0, 1, 473);
  QTest::newRow("horizontal divider")
      << QRect(QPoint(0, 360), QPoint(5280, 360)) << 1 << QRect(0, 24, 353, 1);
  // The splash's progress line at start: one pixel long, three thick.
  QTest::newRow("thick stub") << QRect(QPoint(0, 4420), QPoint(15, 4420)) << 3
                              << QRect(-1, 294, 4, 3);
  QTest::newRow("end left of start")
      << QRect(QPoint(1500, 150), QPoint(0, 150)) << 1 << QRect(0, 10, 101, 1);
  QTest::newRow("single point") << QRect(QPoint(300, 300), QPoint(300, 300)) << 1
                                << QRect(20, 20, 1, 1);
}

void LineTest::boxShouldCoverPointsAndThickness() {
  QFETCH(QRect, points);
  QFETCH(int, thickness);
  QFETCH(QRect, box);
  Panel container(nullptr, "container");
  Line line(&container, "ln", thickness);
  line.setPoints(points.left(), points.top(), points.right(), points.bottom());
  QCOMPARE(line.geometry(), box);
  QCOMPARE(line.x1(), points.left());
  QCOMPARE(line.y2(), points.bottom());
}

void LineTest::setX2ShouldGrowLineAndKeepOtherPoints() {
  Panel container(nullptr, "frmInicio");
  Line line(&container, "lnGo", 3);
  line.setPoints(0, 4420, 15, 4420);
  for (int tick = 0; tick < 20; ++tick) line.setX2(line.x2() + 400);
  QCOMPARE(line.x2(), 15 + 20 * 400);
  QCOMPARE(line.x1(), 0);
  QCOMPARE(line.y1(), 4420);
  QCOMPARE(line.y2(), 4420);
  QCOMPARE(line.geometry(), QRect(-1, 294, 534 + 3, 3));

  line.setY2(5920);
  QCOMPARE(line.geometry().height(), 100 + 3);
}

void LineTest::lineShouldPaintOnlyItselfInBorderColour() {
  Panel container(nullptr, "container");
  container.setBounds(0, 0, 3000, 3000);
  container.setBackColor({250, 250, 250});
  Line diagonal(&container, "lnDiagonal");
  diagonal.setPoints(0, 0, 1500, 1500);
  diagonal.setBorderColor({128, 128, 128});
  Line thick(&container, "lnThick", 3);
  thick.setPoints(0, 2400, 1500, 2400);
  thick.setBorderColor({0, 100, 220});
  container.show();

  const QImage image = container.grab().toImage();
  QCOMPARE(image.pixelColor(50, 50), QColor(128, 128, 128));
  // The box of a diagonal line is mostly empty: the container shows there.
  QCOMPARE(image.pixelColor(90, 10), QColor(250, 250, 250));
  for (int y : {159, 160, 161}) QCOMPARE(image.pixelColor(50, y), QColor(0, 100, 220));
  QCOMPARE(image.pixelColor(50, 162), QColor(250, 250, 250));
  QCOMPARE(diagonal.borderColor(), (tallybird::toolkit::Rgb{128, 128, 128}));
}

void LineTest::clickOnLineShouldReachLabelUnderIt() {
  Panel window(nullptr, "frmeTexto");
  window.setBounds(0, 0, 3000, 3000);
  Label label(&window, "lblRegla");
  label.setBounds(0, 0, 3000, 3000);
  Line line(&window, "lnRegla", 3);
  line.setPoints(240, 0, 240, 3000);
  line.raise();
  int clicks = 0;
  connect(&label, &Label::clicked, [&] { ++clicks; });
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(16, 100));
  QCOMPARE(clicks, 1);
}

QTEST_MAIN(LineTest)
#include "line_test.moc"
