// Top-level windows: outer and client geometry in twips, the screen's size, the caption and
// back colour, and when resized() tells the layout to run.
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "ui/toolkit/control.h"
#include "ui/toolkit/form.h"

using namespace tallybird;
using namespace tallybird::toolkit;

class FormTest : public QObject {
  Q_OBJECT
 private slots:
  void geometryShouldReadBackInTwips();
  void negativeSizeShouldBeRefusedAndLeaveWindowUnchanged();
  void resizedShouldFireOnFirstShowAndEachClientResize();
  void restoringFromMinimisedShouldFireResized();
  void captionAndBackColorShouldReachTheWindow();
  void captionShouldShowInTheTitleBarExactlyAsSet_data();
  void captionShouldShowInTheTitleBarExactlyAsSet();
};

void FormTest::geometryShouldReadBackInTwips() {
  Form form("frmEstand");
  // Both sizes are multiples of 15 twips, that is whole pixels (1041 x 449), so they read back
  // without rounding.
  form.setClientSize(15615, 6735);
  form.setLeft(0);
  form.setTop(0);
  form.show();
  // The frame's thickness is dependable only once the platform shows the window, so the frame is
  // measured after this wait.
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.scaleWidth(), 15615);
  QCOMPARE(form.scaleHeight(), 6735);
  // The outer size includes the frame (two pixels a side on the offscreen platform).
  const int frameWidth = form.width() - form.scaleWidth();
  const int frameHeight = form.height() - form.scaleHeight();
  QVERIFY(frameWidth >= 0 && frameHeight >= 0);

  // setWidth means the outer width, so the client area gives up the frame's share and the height
  // stays. With a frame of 60 twips in all, the client width becomes 13395.
  form.setWidth(13455);
  QCOMPARE(form.width(), 13455);
  QCOMPARE(form.scaleWidth(), 13455 - frameWidth);
  QCOMPARE(form.scaleHeight(), 6735);

  form.setLeft(1500);
  form.setTop(-300);
  QCOMPARE(form.left(), 1500);
  QCOMPARE(form.top(), -300);
  // At 15 twips a pixel, 1500 and -300 become 100 and -20, and they place the frame's corner, not
  // the client area's.
  QCOMPARE(form.frameGeometry().topLeft(), QPoint(100, -20));

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QCOMPARE(form.screenWidth(), screen.width() * kTwipsPerPixel);
  QCOMPARE(form.screenHeight(), screen.height() * kTwipsPerPixel);
  QCOMPARE(form.windowState(), WindowState::Normal);
}

void FormTest::negativeSizeShouldBeRefusedAndLeaveWindowUnchanged() {
  Form form("frmEstand");
  form.setClientSize(3000, 1500);
  QVERIFY_THROWS_EXCEPTION(RefusedSize, form.setWidth(-15));
  // One twip is less than a pixel, yet it is refused, because the sign is checked in twips before
  // any conversion.
  QVERIFY_THROWS_EXCEPTION(RefusedSize, form.setClientSize(3000, -1));
  QCOMPARE(form.scaleWidth(), 3000);
  QCOMPARE(form.scaleHeight(), 1500);
}

void FormTest::resizedShouldFireOnFirstShowAndEachClientResize() {
  Form form("frmEstand");
  form.setClientSize(6000, 3000);
  QSignalSpy resized(&form, &Form::resized);
  // Sizing a window that has not been shown sends no resize event yet; Qt delivers the first one
  // with show(), which makes the count 1 below.
  QCOMPARE(resized.count(), 0);

  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(resized.count(), 1);

  form.setClientSize(7500, 3000);
  QCOMPARE(resized.count(), 2);
  form.setWidth(9000);
  QCOMPARE(resized.count(), 3);
  // A move or an unchanged size is not a resize.
  form.setLeft(300);
  // Feeding the current client size back leaves the widget's size the same, so Qt sends no resize
  // event.
  form.setClientSize(form.scaleWidth(), form.scaleHeight());
  QCOMPARE(resized.count(), 3);
}

void FormTest::restoringFromMinimisedShouldFireResized() {
  Form form("frmEstand");
  form.setClientSize(6000, 3000);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Attached after the first show, so that show's own signal is not counted.
  QSignalSpy resized(&form, &Form::resized);

  form.showMinimized();
  QCOMPARE(form.windowState(), WindowState::Minimized);
  // The count is taken here instead of assumed to be 0, since a platform may resize the window
  // while minimising it. Only a signal that comes with the restore can pass the check below.
  const qsizetype whileMinimized = resized.count();
  form.showNormal();
  QCOMPARE(form.windowState(), WindowState::Normal);
  QVERIFY(resized.count() > whileMinimized);

  form.showMaximized();
  QCOMPARE(form.windowState(), WindowState::Maximized);
}

void FormTest::captionAndBackColorShouldReachTheWindow() {
  Form form("frmEstand");
  form.setCaption(u"Tallybird | Nuevo");
  QCOMPARE(form.windowTitle(), QString("Tallybird | Nuevo"));
  QCOMPARE(form.caption(), std::u16string(u"Tallybird | Nuevo"));
  QCOMPARE(form.objectName(), QString("frmEstand"));
  QVERIFY(form.isWindow());

  form.setClientSize(300, 300);
  form.setBackColor({20, 20, 20});
  QCOMPARE(form.backColor(), (Rgb{20, 20, 20}));
  // The client area is 300 / 15 = 20 pixels each way, so (10, 10) lies well inside it.
  QCOMPARE(form.grab().toImage().pixelColor(10, 10), QColor(20, 20, 20));
}

void FormTest::captionShouldShowInTheTitleBarExactlyAsSet_data() {
  QTest::addColumn<QString>("caption");

  // Qt reads "[*]" in a title as the modified mark's place; a page's first word may hold it.
  QTest::newRow("plain") << "Tallybird | Nuevo";
  // setCaption doubles the mark to "[*][*]hola", which Qt shows as "[*]hola".
  QTest::newRow("first word starting with [*]") << "Tallybird | [*]hola";
  QTest::newRow("[*] alone") << "[*]";
  QTest::newRow("[*][*]") << "Tallybird | [*][*]";
  // Three marks become six, which Qt reads as three pairs and shows as three.
  QTest::newRow("three in a row") << "Tallybird | [*][*][*]x";
  QTest::newRow("apart") << "Tallybird | a[*]b[*]c";
  // Only the inner "[*]" matches, giving "[[*][*]*]" for Qt, which shows the caption as it was
  // set.
  QTest::newRow("nested brackets") << "Tallybird | [[*]*]";
}

void FormTest::captionShouldShowInTheTitleBarExactlyAsSet() {
  QFETCH(QString, caption);
  const std::u16string set = caption.toStdU16String();
  Form form("frmEstand");
  form.setCaption(set);  // before the window exists on the platform
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // windowHandle() is null until the platform window is created, so the title can be read only
  // after show().
  QCOMPARE(form.windowHandle()->title(), caption);  // what the title bar shows
  QVERIFY(form.caption() == set);

  // A different caption in between makes the next call a real change of title; setting the same
  // one again would prove nothing.
  form.setCaption(u"otro");
  form.setCaption(set);  // on the shown window
  QCOMPARE(form.windowHandle()->title(), caption);
  QVERIFY(form.caption() == set);
  // Marked modified, the window still puts no mark in place of a [*].
  form.setWindowModified(true);
  QCOMPARE(form.windowHandle()->title(), caption);
}

QTEST_MAIN(FormTest)
#include "form_test.moc"
