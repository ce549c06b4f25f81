// SPDX-License-Identifier: MIT
// Borderless panels: the back colour fills the whole box, edges included, and it reaches the
// children that do not paint their own; screen readers read the children in screen order. An
// undrawn panel is seen through, clicked through and read as hidden.
#include <QAccessible>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <array>
#include <memory>
#include <vector>

#include "toolkit/accessibility.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

using namespace tallybird::toolkit;

// Builds real panels and labels, paints them, and checks the result through pixels, accessible
// interfaces, paint counts and clicks. Bounds are given in units of which 15 make one pixel here,
// while geometry() and grabbed images are in pixels, so the tests take their sample points from
// geometry(). The tests with something under a panel put a counting widget beneath it as a
// sibling, and the counts tell whether a paint or a press got past the panel. The accessibility
// setup runs once, before the tests that query interfaces.
class PanelTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { installAccessibility(); }  // as a form does
  void backColorShouldFillWholeBoxWithoutBorder();
  void tipAndSizeShouldReadBackAsSet();
  void readersShouldReadTheControlsRowByRowFromTheLeftWhateverTheirStacking();
  void panelHiddenAgainShouldRepaintWhatLiesUnderItOnlyOnceItWasPainted_data();
  void panelHiddenAgainShouldRepaintWhatLiesUnderItOnlyOnceItWasPainted();
  void undrawnPanelShouldShowWhatLiesUnderItAndLetItsClicksThrough_data();
  void undrawnPanelShouldShowWhatLiesUnderItAndLetItsClicksThrough();
  void undrawnPanelShouldBeReadAsHiddenWithItsControls();
};

void PanelTest::backColorShouldFillWholeBoxWithoutBorder() {
  Panel outer(nullptr, "frmeTCont");
  outer.setBounds(0, 0, 3000, 1500);
  outer.setBackColor({0, 0, 0});
  Panel inner(&outer, "frmeSCont");
  inner.setBounds(120, 60, 1500, 255);
  inner.setBackColor({128, 128, 128});
  outer.show();

  // A child's geometry() is in its parent's pixels, the same coordinates as the parent's grab, so
  // the box needs no mapping. Here 120, 60, 1500, 255 becomes the pixel box at 8, 4 with size 100
  // by 17.
  const QImage image = outer.grab().toImage();
  const QRect box = inner.geometry();
  for (QPoint p :
       {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight(), box.center()}) {
    QCOMPARE(image.pixelColor(p), QColor(128, 128, 128));
  }
  // QRect corners are the outermost pixels inside the box, so one pixel further out, at 7, 3, the
  // outer panel's colour must already show.
  QCOMPARE(image.pixelColor(box.topLeft() - QPoint(1, 1)), QColor(0, 0, 0));
  QCOMPARE(image.pixelColor(image.rect().bottomRight()), QColor(0, 0, 0));

  // Changed after the panel was already painted: the new colour must replace one in use, not only
  // set the first.
  inner.setBackColor({20, 20, 20});
  QCOMPARE(inner.grab().toImage().pixelColor(0, 0), QColor(20, 20, 20));
}

void PanelTest::tipAndSizeShouldReadBackAsSet() {
  Panel panel(nullptr, "frmeTCont");
  panel.setToolTipText(u" Barra de herramientas ");
  panel.setBounds(0, 0, 11895, 375);
  QCOMPARE(panel.toolTip(), QString(" Barra de herramientas "));
  // width() answers in the units given to setBounds, not in pixels, which would be 793.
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
  // Declared after the panel, so the labels are destroyed first and take themselves out of a
  // parent that still exists.
  std::vector<std::unique_ptr<Label>> labels;
  for (const auto& [left, caption] : places) {
    auto& label = *labels.emplace_back(std::make_unique<Label>(&panel, "lbl"));
    // A left of -1 marks the label of the second row: it goes to left 0, top 500. Lowered last, it
    // comes first in the panel's child list, yet it must be read last.
    label.setBounds(left < 0 ? 0 : left, left < 0 ? 500 : 0, 1500, 255);
    label.setCaption(caption);
    label.lower();
  }
  panel.show();

  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&panel);
  QStringList read;
  for (int i = 0; i < reader->childCount(); ++i) {
    read << reader->child(i)->text(QAccessible::Name);
    // indexOfChild must undo child(): both have to use the sorted order, not the stacking order.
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
  // Only counts and draws nothing, so the count is the one trace a paint leaves.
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
  PaintCounter inside(&panel);  // as the indicator's caption fills it
  inside.setGeometry(0, 0, 113, 25);
  // With this attribute Qt may leave out painting the panel behind the control, so the panel can
  // be on screen without a paint event of its own.
  inside.setAttribute(Qt::WA_OpaquePaintEvent, coveredByAnOpaqueControl);
  // Hidden before the window first shows, or the panel would appear with it and be painted before
  // the counting starts.
  panel.hide();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  // The window's first exposure paints this widget too; those paints must not count.
  under.paints = 0;

  panel.show();
  QVERIFY(panel.isVisibleTo(&window));
  if (paintedBetween) QTRY_COMPARE(inside.paints, 1);
  panel.hide();
  QVERIFY(!panel.isVisibleTo(&window));
  // Gives the event loop time to deliver a repaint that was wrongly asked for; without it a count
  // of 0 would prove nothing.
  QTest::qWait(20);
  // Counts since the reset: the 1 belongs to the hiding, so showing the panel must not have
  // repainted what lies under it.
  QCOMPARE(under.paints, paintedBetween ? 1 : 0);

  // Shown and painted again, its hiding repaints what lies under it.
  panel.show();
  QTRY_COMPARE(inside.paints, paintedBetween ? 2 : 1);
  panel.hide();
  QTRY_COMPARE(under.paints, paintedBetween ? 2 : 1);
}

namespace {

// What lies under the counting indicator: a filled box that counts the presses it gets.
class PressCounter : public QWidget {
 public:
  // The grey 250 differs from the panel's 64 and the caption's 255, so a pixel's colour tells
  // which widget it came from.
  explicit PressCounter(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(250, 250, 250));
    setPalette(palette);
  }
  int presses = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A window with a box under a panel that carries a transparent caption, as the indicator does.
struct IndicatorFixture {
  IndicatorFixture() {
    window.resize(300, 200);
    under.setGeometry(0, 0, 300, 200);
    panel.setBounds(1500, 1500, 1695, 375);
    panel.setBackColor({64, 64, 64});
    caption.setBounds(0, 0, 1695, 375);
    caption.setLook({64, 64, 64}, {255, 255, 255}, BackStyle::Transparent);
    caption.setCaption(u"CONTANDO...");
  }
  // Declaration order matters: each widget is built on one above it, and destruction in reverse
  // removes children before their parents.
  QWidget window;
  PressCounter under{&window};
  Panel panel{&window, "frmeCount"};
  Label caption{&panel, "lblContar"};
};

}  // namespace

void PanelTest::undrawnPanelShouldShowWhatLiesUnderItAndLetItsClicksThrough_data() {
  QTest::addColumn<QList<bool>>("steps");  // setDrawn arguments, painted after each
  QTest::newRow("drawn") << QList<bool>{true};
  QTest::newRow("undrawn") << QList<bool>{false};
  QTest::newRow("undrawn after a paint drawn") << QList<bool>{true, false};
  QTest::newRow("drawn again") << QList<bool>{false, true, false, true};
}

void PanelTest::undrawnPanelShouldShowWhatLiesUnderItAndLetItsClicksThrough() {
  QFETCH(QList<bool>, steps);
  IndicatorFixture f;
  f.window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f.window));
  for (bool drawn : steps) {
    f.panel.setDrawn(drawn);
    // Paints each state before the next is set, so the last one has to replace what the earlier
    // ones left on screen.
    QCoreApplication::processEvents();
  }
  const bool drawn = steps.back();
  QCOMPARE(f.panel.isDrawn(), drawn);
  QVERIFY(f.panel.isVisibleTo(&f.window));

  // What the window shows on screen, as its backing store holds it.
  const QImage screen = f.window.windowHandle()->screen()->grabWindow(f.window.winId()).toImage();
  // An empty screen grab falls back to rendering the window anew, which checks what is drawn but
  // not what an earlier paint left behind.
  const QImage image = screen.isNull() ? f.window.grab().toImage() : screen;
  const QRect box = f.panel.geometry();
  int captionPixels = 0;
  int underPixels = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel == QColor(250, 250, 250)) ++underPixels;
      // Counts the light pixels of the white caption: the panel's 64 is too dark and the exact 250
      // belongs to the box beneath.
      if (pixel.lightness() > 128 && pixel != QColor(250, 250, 250)) ++captionPixels;
    }
  }
  QCOMPARE(image.pixelColor(box.topLeft()), drawn ? QColor(64, 64, 64) : QColor(250, 250, 250));
  // Undrawn, all 113 by 25 pixels, 2825 in total, must be the box's; a single leftover of the
  // panel or caption fails.
  QCOMPARE(underPixels == box.width() * box.height(), !drawn);
  QCOMPARE(captionPixels > 0, drawn);

  // Sent to the window rather than to a widget, so that Qt itself finds which widget lies at the
  // point. The caption fills the panel, so it too must let the click pass.
  QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, box.topLeft() + QPoint(2, 2));
  QCOMPARE(f.under.presses, drawn ? 0 : 1);
}

void PanelTest::undrawnPanelShouldBeReadAsHiddenWithItsControls() {
  IndicatorFixture f;
  // Widgets not on screen read as invisible anyway, so the window must be shown for the drawn
  // state to make a difference.
  f.window.show();
  const auto readAsHidden = [](QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->state().invisible != 0;
  };
  for (bool drawn : {true, false, true}) {
    f.panel.setDrawn(drawn);
    QCOMPARE(readAsHidden(&f.panel), !drawn);
    // Only the panel is switched; its caption must follow.
    QCOMPARE(readAsHidden(&f.caption), !drawn);
  }
}

QTEST_MAIN(PanelTest)
#include "panel_test.moc"
