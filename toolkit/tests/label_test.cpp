// SPDX-License-Identifier: MIT
// Labels as buttons and tabs: the order of their mouse events, a press ended away from the
// label, their two back styles, what screen readers get of them, and that they never take the
// keyboard focus.
#include <QAccessible>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "toolkit/accessibility.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

using namespace tallybird;
using namespace tallybird::toolkit;

Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

// A shown window holding one 1500 × 750 twips label at 300, 300.
struct Fixture {
  Panel window{nullptr, "window"};
  Label label{&window, "lblTab"};
  QStringList events;

  Fixture() {
    window.setBounds(0, 0, 3000, 1500);
    label.setBounds(300, 300, 1500, 750);
    QObject::connect(&label, &Label::mouseDown,
                     [this](int b) { events << QString("down %1").arg(b); });
    QObject::connect(&label, &Label::mouseUp, [this](int b) { events << QString("up %1").arg(b); });
    QObject::connect(&label, &Label::clicked, [this] { events << "click"; });
    QObject::connect(&label, &Label::doubleClicked, [this] { events << "double"; });
    QObject::connect(&label, &Label::clickCancelled, [this] { events << "cancelled"; });
    window.show();
  }

  // The label's centre in the window, for events that go through the window system.
  QPoint centreInWindow() const { return label.geometry().center(); }
  // A place in the window away from the label.
  QPoint awayInWindow() const { return label.geometry().bottomRight() + QPoint(20, 10); }
};

// The accessible actions of `label` and the events each raises, as "action: events".
QStringList actionsAndEvents(Fixture& f) {
  QAccessibleActionInterface* actions =
      QAccessible::queryAccessibleInterface(&f.label)->actionInterface();
  QStringList done;
  for (const QString& name : actions->actionNames()) {
    f.events.clear();
    actions->doAction(name);
    done << actions->localizedActionName(name) + ": " + f.events.join(", ");
  }
  return done;
}

QColor pixelAt(QWidget& widget, QPoint point) { return widget.grab().toImage().pixelColor(point); }

// The box around the pixels of `label` drawn in its fore colour.
QRect captionBox(Label& label) {
  const QImage image = label.grab().toImage();
  const QColor fore = label.palette().color(QPalette::WindowText);
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == fore) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

}  // namespace

class LabelTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { installAccessibility(); }  // as a form does
  void clickShouldRaiseDownUpClickInOrder_data();
  void clickShouldRaiseDownUpClickInOrder();
  void doubleClickShouldRaiseDownUpClickDoubleUp_data();
  void doubleClickShouldRaiseDownUpClickDoubleUp();
  void pressEndedAwayShouldRaiseDownUpAndCancelTheClick_data();
  void pressEndedAwayShouldRaiseDownUpAndCancelTheClick();
  void readerRoleShouldOfferTheLabelsGesturesAsActions_data();
  void readerRoleShouldOfferTheLabelsGesturesAsActions();
  void aSelectedTabShouldReadAsSelected();
  void backStyleShouldShowContainerOrOwnBackColour_data();
  void backStyleShouldShowContainerOrOwnBackColour();
  void foreColorShouldPaintTheCaption();
  void setLookShouldRepaintTheLabelOnceAndTheSameLookNever();
  void captionAndTipShouldReadBackExactlyAndReachScreenReaders();
  void clickShouldLeaveKeyboardFocusWhereItWas();
  void aShrinkingCaptionShouldFitItsBoxAndGrowBackWhenShorter();
  void aShrunkCaptionShouldFitEveryBoxWidthAndLoseLessThanAPoint();
  void aKeptCaptionShouldBeDrawnAsQtDrawsItThroughEveryChange_data();
  void aKeptCaptionShouldBeDrawnAsQtDrawsItThroughEveryChange();
};

void LabelTest::clickShouldRaiseDownUpClickInOrder_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("left") << Qt::LeftButton << QStringList{"down 1", "up 1", "click"};
  QTest::newRow("right") << Qt::RightButton << QStringList{"down 2", "up 2", "click"};
  QTest::newRow("middle, no click") << Qt::MiddleButton << QStringList{"down 4", "up 4"};
}

void LabelTest::clickShouldRaiseDownUpClickInOrder() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(QStringList, expected);
  Fixture f;
  QTest::mouseClick(f.window.windowHandle(), button, {}, f.centreInWindow());
  QCOMPARE(f.events, expected);
}

void LabelTest::doubleClickShouldRaiseDownUpClickDoubleUp_data() {
  QTest::addColumn<bool>("throughWindow");
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QStringList>("expected");
  const QStringList left{"down 1", "up 1", "click", "double", "up 1"};
  const QStringList right{"down 2", "up 2", "click", "double", "up 2"};
  // Through the window system Qt detects the double click itself, as for a real user.
  QTest::newRow("left, window system") << true << Qt::LeftButton << left;
  QTest::newRow("right, window system") << true << Qt::RightButton << right;
  // Straight to the widget: press, release, double-click (in place of the second press), release.
  QTest::newRow("left, widget events") << false << Qt::LeftButton << left;
}

void LabelTest::doubleClickShouldRaiseDownUpClickDoubleUp() {
  QFETCH(bool, throughWindow);
  QFETCH(Qt::MouseButton, button);
  QFETCH(QStringList, expected);
  Fixture f;
  if (throughWindow) {
    QTest::mouseDClick(f.window.windowHandle(), button, {}, f.centreInWindow());
  } else {
    QTest::mouseClick(&f.label, button);
    QTest::mouseDClick(&f.label, button);
    QTest::mouseRelease(&f.label, button);
  }
  QCOMPARE(f.events, expected);

  // The next single click is a plain click again.
  f.events.clear();
  QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, f.centreInWindow());
  QCOMPARE(f.events, (QStringList{"down 1", "up 1", "click"}));
}

void LabelTest::pressEndedAwayShouldRaiseDownUpAndCancelTheClick_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<bool>("second");  // the press that ends away is a double click's second
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("left") << Qt::LeftButton << false << QStringList{"down 1", "up 1", "cancelled"};
  QTest::newRow("right") << Qt::RightButton << false << QStringList{"down 2", "up 2", "cancelled"};
  QTest::newRow("middle, no click to cancel")
      << Qt::MiddleButton << false << QStringList{"down 4", "up 4"};
  QTest::newRow("left double click")
      << Qt::LeftButton << true << QStringList{"down 1", "up 1", "click", "up 1", "cancelled"};
  QTest::newRow("right double click")
      << Qt::RightButton << true << QStringList{"down 2", "up 2", "click", "up 2", "cancelled"};
}

// The label keeps the mouse from the press on, so the release away reaches it.
void LabelTest::pressEndedAwayShouldRaiseDownUpAndCancelTheClick() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(bool, second);
  QFETCH(QStringList, expected);
  Fixture f;
  if (second) {
    // Straight to the label: a click, then the double click in place of the second press.
    QTest::mouseClick(&f.label, button);
    QTest::mouseDClick(&f.label, button);
    QTest::mouseRelease(&f.label, button, {}, f.label.rect().bottomRight() + QPoint(20, 10));
  } else {
    QWindow* window = f.window.windowHandle();
    QTest::mousePress(window, button, {}, f.centreInWindow());
    QTest::mouseMove(window, f.awayInWindow());
    QTest::mouseRelease(window, button, {}, f.awayInWindow());
  }
  QCOMPARE(f.events, expected);

  // The next press released over the label clicks again.
  f.events.clear();
  QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, f.centreInWindow());
  QCOMPARE(f.events, (QStringList{"down 1", "up 1", "click"}));
}

void LabelTest::readerRoleShouldOfferTheLabelsGesturesAsActions_data() {
  QTest::addColumn<int>("role");
  QTest::addColumn<QAccessible::Role>("read");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("text") << int(ReaderRole::Text) << QAccessible::StaticText << QStringList{};
  QTest::newRow("button") << int(ReaderRole::Button) << QAccessible::Button
                          << QStringList{"Clic: down 1, up 1, click",
                                         "Clic derecho: down 2, up 2, click"};
  QTest::newRow("page tab") << int(ReaderRole::PageTab) << QAccessible::PageTab
                            << QStringList{"Clic: down 1, up 1, click",
                                           "Doble clic: down 1, up 1, click, double, up 1",
                                           "Clic derecho: down 2, up 2, click"};
}

void LabelTest::readerRoleShouldOfferTheLabelsGesturesAsActions() {
  QFETCH(int, role);
  QFETCH(QAccessible::Role, read);
  QFETCH(QStringList, expected);
  Fixture f;
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&f.label);
  f.label.setReaderRole(static_cast<ReaderRole>(role));  // after the reader first asked
  QCOMPARE(reader->role(), read);
  QCOMPARE(actionsAndEvents(f), expected);
  // A click is the action readers know as pressing.
  const QStringList names = reader->actionInterface()->actionNames();
  QCOMPARE(names.contains(QAccessibleActionInterface::pressAction()), !expected.isEmpty());

  f.label.setCaption(u"3");
  QCOMPARE(reader->text(QAccessible::Name), QString("3"));
  f.label.setAccessibleName("Página 3");
  QCOMPARE(reader->text(QAccessible::Name), QString("Página 3"));
}

void LabelTest::aSelectedTabShouldReadAsSelected() {
  Fixture f;
  f.label.setReaderRole(ReaderRole::PageTab);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&f.label);
  QVERIFY(reader->state().selectable);
  QVERIFY(!reader->state().selected);
  f.label.setSelected(true);
  QVERIFY(reader->state().selected);
  f.label.setSelected(false);
  QVERIFY(!reader->state().selected);
}

void LabelTest::backStyleShouldShowContainerOrOwnBackColour_data() {
  QTest::addColumn<QList<int>>("styles");  // BackStyle values set one after the other
  QTest::addColumn<QColor>("expected");
  const QColor container(20, 20, 20);
  const QColor own(170, 170, 170);
  QTest::newRow("transparent") << QList<int>{int(BackStyle::Transparent)} << container;
  QTest::newRow("opaque") << QList<int>{int(BackStyle::Opaque)} << own;
  // The pressed look of a label button: opaque while held, transparent after release.
  QTest::newRow("opaque, then transparent")
      << QList<int>{int(BackStyle::Opaque), int(BackStyle::Transparent)} << container;
  QTest::newRow("transparent, then opaque")
      << QList<int>{int(BackStyle::Transparent), int(BackStyle::Opaque)} << own;
}

void LabelTest::backStyleShouldShowContainerOrOwnBackColour() {
  QFETCH(QList<int>, styles);
  QFETCH(QColor, expected);
  Fixture f;
  f.window.setBackColor({20, 20, 20});
  f.label.setBackColor({170, 170, 170});
  f.label.setCaption(u"x");
  for (int style : styles) f.label.setBackStyle(static_cast<BackStyle>(style));
  QCOMPARE(pixelAt(f.window, f.label.geometry().bottomRight()), expected);
  QCOMPARE(pixelAt(f.window, QPoint(1, 1)), QColor(20, 20, 20));
}

void LabelTest::foreColorShouldPaintTheCaption() {
  Fixture f;
  f.label.setBackColor({255, 255, 255});
  f.label.setForeColor({0, 80, 200});
  QFont font = f.label.font();
  font.setPointSize(24);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  f.label.setFont(font);
  f.label.setCaption(u"MMM");
  const QImage image = f.label.grab().toImage();
  int inFore = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) inFore += image.pixelColor(x, y) == QColor(0, 80, 200);
  }
  QVERIFY2(inFore > 20, qPrintable(QString("caption pixels: %1").arg(inFore)));
}

// Counts the palette changes of the object it watches.
struct PaletteChanges : QObject {
  int count = 0;
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    count += event->type() == QEvent::PaletteChange;
    return false;
  }
};

void LabelTest::setLookShouldRepaintTheLabelOnceAndTheSameLookNever() {
  Fixture f;
  f.window.setBackColor({20, 20, 20});
  f.label.setCaption(u"x");
  PaletteChanges changes;
  f.label.installEventFilter(&changes);
  f.label.setLook({170, 170, 170}, {0, 80, 200}, BackStyle::Opaque);
  QCOMPARE(changes.count, 1);
  QCOMPARE(pixelAt(f.window, f.label.geometry().bottomRight()), QColor(170, 170, 170));
  QCOMPARE(f.label.palette().color(QPalette::WindowText), QColor(0, 80, 200));
  f.label.setLook({170, 170, 170}, {0, 80, 200}, BackStyle::Opaque);
  f.label.setBackColor({170, 170, 170});
  QCOMPARE(changes.count, 1);
}

void LabelTest::captionAndTipShouldReadBackExactlyAndReachScreenReaders() {
  Fixture f;
  // Blanks stay, and markup is shown as it is written.
  f.label.setCaption(u"  NÚMEROS <b>1</b>");
  f.label.setToolTipText(u" Menú ");
  QCOMPARE(f.label.caption(), std::u16string(u"  NÚMEROS <b>1</b>"));
  QCOMPARE(f.label.toolTipText(), std::u16string(u" Menú "));
  QCOMPARE(f.label.objectName(), QString("lblTab"));

  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&f.label);
  QVERIFY(reader != nullptr);
  QCOMPARE(reader->text(QAccessible::Name), QString("  NÚMEROS <b>1</b>"));
  QCOMPARE(reader->text(QAccessible::Description), QString(" Menú "));
}

void LabelTest::clickShouldLeaveKeyboardFocusWhereItWas() {
  Fixture f;
  QLineEdit edit(&f.window);
  edit.move(0, 80);
  edit.show();
  f.window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f.window));
  edit.setFocus();
  QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, {}, f.centreInWindow());
  QCOMPARE(f.events.size(), 3);
  QVERIFY(edit.hasFocus());
  QCOMPARE(f.label.focusPolicy(), Qt::NoFocus);
}

namespace {

// Makes the caption of `label` shrink to fit, from a full size of 12 points.
void shrinkFromTwelvePoints(Label& label) {
  QFont font = label.font();
  font.setPointSizeF(12);
  label.setFont(font);
  label.shrinkCaptionToFit();
}

}  // namespace

void LabelTest::aShrinkingCaptionShouldFitItsBoxAndGrowBackWhenShorter() {
  Fixture f;
  shrinkFromTwelvePoints(f.label);
  const auto fits = [&f] {
    return QFontMetricsF(f.label.font()).horizontalAdvance(f.label.text()) <=
           f.label.contentsRect().width();
  };

  f.label.setCaption(u"  CARACTERES");
  QVERIFY(fits());
  QVERIFY(f.label.font().pointSizeF() < 12);
  QVERIFY(f.label.font().pointSizeF() >= 12 * 0.6);

  f.label.setCaption(u"1");
  QCOMPARE(f.label.font().pointSizeF(), 12.0);

  f.label.setCaption(u"a caption far too long to fit at any size");
  QCOMPARE(f.label.font().pointSizeF(), 7.25);  // the floor, 60 % of 12 points in steps of 0.25
}

// The size is worked out from one measurement at the full size: it must still fit, and a size
// one point larger must not.
void LabelTest::aShrunkCaptionShouldFitEveryBoxWidthAndLoseLessThanAPoint() {
  Fixture f;
  shrinkFromTwelvePoints(f.label);
  f.label.setCaption(u"  CARACTERES");
  for (int pixels = 80; pixels <= 130; ++pixels) {
    f.label.resize(pixels, f.label.QWidget::height());
    const double points = f.label.font().pointSizeF();
    QFont larger = f.label.font();
    larger.setPointSizeF(points + 1);
    const double room = f.label.contentsRect().width();
    QVERIFY2(QFontMetricsF(f.label.font()).horizontalAdvance(f.label.text()) <= room,
             qPrintable(QString("%1 px").arg(pixels)));
    QVERIFY2(points == 12 || QFontMetricsF(larger).horizontalAdvance(f.label.text()) > room,
             qPrintable(QString("%1 px").arg(pixels)));
  }
}

// Each step changes both labels alike; the kept one must not go on drawing what it laid out.
void LabelTest::aKeptCaptionShouldBeDrawnAsQtDrawsItThroughEveryChange_data() {
  QTest::addColumn<int>("alignment");
  QTest::addColumn<bool>("wraps");
  QTest::newRow("centred, one line") << int(Qt::AlignCenter) << false;
  QTest::newRow("left and top, one line") << int(Qt::AlignLeft | Qt::AlignTop) << false;
  QTest::newRow("right and bottom, wrapped") << int(Qt::AlignRight | Qt::AlignBottom) << true;
  QTest::newRow("centred, wrapped") << int(Qt::AlignCenter) << true;
}

void LabelTest::aKeptCaptionShouldBeDrawnAsQtDrawsItThroughEveryChange() {
  QFETCH(int, alignment);
  QFETCH(bool, wraps);
  Panel window{nullptr, "window"};
  window.setBounds(0, 0, 6000, 1500);
  Label kept{&window, "kept"};
  Label plain{&window, "plain"};
  kept.keepCaptionLaidOut();
  for (Label* label : {&kept, &plain}) {
    label->setBounds(0, 0, 2400, 1200);
    label->setLook({64, 64, 64}, {255, 255, 255}, BackStyle::Opaque);
    QFont font = label->font();
    font.setStyleStrategy(QFont::NoAntialias);  // whole pixels in the fore colour
    label->setFont(font);
    label->setAlignment(Qt::Alignment(alignment));
    label->setWordWrap(wraps);
  }
  window.show();
  const std::vector<std::pair<const char*, std::function<void(Label&)>>> steps{
      {"first caption", [](Label& l) { l.setCaption(u"CONTANDO..."); }},
      {"drawn again", [](Label& l) { l.update(); }},
      {"another caption", [](Label& l) { l.setCaption(u"UNA PALABRA MÁS LARGA QUE LA CAJA"); }},
      {"a larger font",
       [](Label& l) {
         QFont font = l.font();
         font.setPointSize(font.pointSize() + 4);
         l.setFont(font);
       }},
      {"a narrower box", [](Label& l) { l.setWidth(1500); }},
      {"another colour",
       [](Label& l) {
         l.setForeColor({255, 255, 0});
       }},
  };
  for (const auto& [name, step] : steps) {
    step(kept);
    step(plain);
    const QRect drawn = captionBox(kept);
    const QRect expected = captionBox(plain);
    QVERIFY2(!expected.isEmpty(), name);
    // Qt places the lines with rounding of its own: a pixel either way is the same drawing.
    const QRect within = expected.adjusted(-1, -1, 1, 1);
    QVERIFY2(within.contains(drawn) && drawn.adjusted(-1, -1, 1, 1).contains(expected),
             qPrintable(QString("%1: drawn %2,%3 %4x%5, Qt's %6,%7 %8x%9")
                            .arg(name)
                            .arg(drawn.x())
                            .arg(drawn.y())
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
  }
}

QTEST_MAIN(LabelTest)
#include "label_test.moc"
