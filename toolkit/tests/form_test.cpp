// SPDX-License-Identifier: MIT
// Top-level windows: outer and client geometry in twips, the screen's size, fitting and
// centring on it, the splash window, the caption and back colour, and when resized() tells the
// layout to run.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <cstdlib>
#include <memory>

#include "toolkit/control.h"
#include "toolkit/form.h"

using namespace tallybird;
using namespace tallybird::toolkit;

namespace {

// How far the centre of `form`'s outer frame lies from the centre of its screen, in pixels.
QPoint offCentre(const Form& form) {
  // QRect::center() works in whole pixels, so two boxes that are centred as well as they can be
  // may still differ by one. The screen's full geometry is used, not its work area.
  return form.frameGeometry().center() - form.screen()->geometry().center();
}

// The window types (_NET_WM_WINDOW_TYPE) of `form`'s X11 window, by name; empty off X11.
QStringList windowTypes(Form& form) {
  // The interface is null when Qt runs on another platform, which is why it is tested before the
  // connection is taken from it.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != "xcb" || x11 == nullptr) return {};
  xcb_connection_t* connection = x11->connection();
  using Free = decltype(&std::free);
  const QByteArray name("_NET_WM_WINDOW_TYPE");
  // The 1 asks only for an atom that already exists, so the lookup never adds one to the server.
  // XCB hands over each reply as malloc'ed memory, hence std::free as the deleter.
  const std::unique_ptr<xcb_intern_atom_reply_t, Free> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, name.size(), name.data()),
                            nullptr),
      &std::free);
  if (atom == nullptr) return {};
  // Reads without deleting (the first 0), from the start, at most 16 units of 32 bits, which is 16
  // atoms. winId() creates the native window if there is none yet.
  const std::unique_ptr<xcb_get_property_reply_t, Free> property(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, form.winId(), atom->atom, XCB_ATOM_ATOM, 0, 16), nullptr),
      &std::free);
  if (property == nullptr) return {};
  // The pointer leads into the reply's own memory, so `property` has to outlive the loop.
  const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(property.get()));
  QStringList names;
  // The length is in bytes and an atom takes four: 8 bytes give two names.
  for (int i = 0; i < xcb_get_property_value_length(property.get()) / 4; ++i) {
    const std::unique_ptr<xcb_get_atom_name_reply_t, Free> typeName(
        xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, types[i]), nullptr),
        &std::free);
    if (typeName == nullptr) continue;
    // XCB does not end the name with a null, so its length must be passed along.
    names << QString::fromLatin1(xcb_get_atom_name_name(typeName.get()),
                                 xcb_get_atom_name_name_length(typeName.get()));
  }
  return names;
}

}  // namespace

// Qt Test runs the slots in order, and a slot ending in _data only supplies the rows for its
// namesake. Each test builds its own Form, so no window state passes from one to the next.
class FormTest : public QObject {
  Q_OBJECT
 private slots:
  void geometryShouldReadBackInTwips();
  void negativeSizeShouldBeRefusedAndLeaveWindowUnchanged();
  void resizedShouldFireOnFirstShowAndEachClientResize();
  void restoringFromMinimisedShouldFireResized();
  void centreOnScreenShouldCentreTheFrameOnceTheDesktopAddsIt();
  void centreOnScreenShouldYieldToAPlaceSetBeforeTheFrameIsKnown();
  void fitToWorkAreaShouldShrinkOnlyWhatReachesBeyondIt_data();
  void fitToWorkAreaShouldShrinkOnlyWhatReachesBeyondIt();
  void aSplashShouldBeTypedSoWithoutTheDesktopsFrameAndDrawItsBorder();
  void captionAndBackColorShouldReachTheWindow();
  void captionShouldShowInTheTitleBarExactlyAsSet_data();
  void captionShouldShowInTheTitleBarExactlyAsSet();
};

void FormTest::geometryShouldReadBackInTwips() {
  Form form("frmEstand");
  // At 15 twips a pixel this is 1041 x 449 whole pixels, so nothing is lost to rounding when it is
  // read back.
  form.setClientSize(15615, 6735);
  form.setLeft(0);
  form.setTop(0);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.scaleWidth(), 15615);
  QCOMPARE(form.scaleHeight(), 6735);
  // The outer size includes the frame (two pixels a side on the offscreen platform).
  const int frameWidth = form.width() - form.scaleWidth();
  // The frame is measured, not assumed, so the checks below hold whatever the platform adds. Two
  // pixels a side make 4 * 15 = 60 twips.
  const int frameHeight = form.height() - form.scaleHeight();
  QVERIFY(frameWidth >= 0 && frameHeight >= 0);

  // setWidth takes the outer width, so the client gets what the frame leaves: with a 60 twip
  // frame, 13455 - 60 = 13395. The height must not move.
  form.setWidth(13455);
  QCOMPARE(form.width(), 13455);
  QCOMPARE(form.scaleWidth(), 13455 - frameWidth);
  QCOMPARE(form.scaleHeight(), 6735);

  // The place is that of the frame's corner, not the client's: 1500 / 15 = 100 and -300 / 15 = -20
  // pixels. Unlike a negative size, a negative place is accepted.
  form.setLeft(1500);
  form.setTop(-300);
  QCOMPARE(form.left(), 1500);
  QCOMPARE(form.top(), -300);
  QCOMPARE(form.frameGeometry().topLeft(), QPoint(100, -20));

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QCOMPARE(form.screenWidth(), screen.width() * kTwipsPerPixel);
  QCOMPARE(form.screenHeight(), screen.height() * kTwipsPerPixel);
  QCOMPARE(form.windowState(), WindowState::Normal);
}

void FormTest::negativeSizeShouldBeRefusedAndLeaveWindowUnchanged() {
  Form form("frmEstand");
  form.setClientSize(3000, 1500);
  // The macro fails both when nothing is thrown and when another type is. One call goes through
  // the outer size, the other through the client size.
  QVERIFY_THROWS_EXCEPTION(RefusedSize, form.setWidth(-15));
  QVERIFY_THROWS_EXCEPTION(RefusedSize, form.setClientSize(3000, -1));
  QCOMPARE(form.scaleWidth(), 3000);
  QCOMPARE(form.scaleHeight(), 1500);
}

void FormTest::resizedShouldFireOnFirstShowAndEachClientResize() {
  Form form("frmEstand");
  form.setClientSize(6000, 3000);
  // Made after the first setClientSize, the spy counts only what comes from show() onwards.
  QSignalSpy resized(&form, &Form::resized);
  QCOMPARE(resized.count(), 0);

  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(resized.count(), 1);

  form.setClientSize(7500, 3000);
  QCOMPARE(resized.count(), 2);
  // The outer width changes here, but the client changes with it, and one call must give one
  // signal.
  form.setWidth(9000);
  QCOMPARE(resized.count(), 3);
  // A move or an unchanged size is not a resize.
  form.setLeft(300);
  // Setting the size just read back leaves the client as it was, so the count stays at 3.
  form.setClientSize(form.scaleWidth(), form.scaleHeight());
  QCOMPARE(resized.count(), 3);
}

void FormTest::restoringFromMinimisedShouldFireResized() {
  Form form("frmEstand");
  form.setClientSize(6000, 3000);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QSignalSpy resized(&form, &Form::resized);

  form.showMinimized();
  QCOMPARE(form.windowState(), WindowState::Minimized);
  // Minimising may or may not fire the signal itself; taking the count here leaves only what the
  // restore adds.
  const qsizetype whileMinimized = resized.count();
  form.showNormal();
  QCOMPARE(form.windowState(), WindowState::Normal);
  QVERIFY(resized.count() > whileMinimized);

  form.showMaximized();
  QCOMPARE(form.windowState(), WindowState::Maximized);
}

// The offscreen platform adds a frame of two pixels a side when the window is first shown.
void FormTest::centreOnScreenShouldCentreTheFrameOnceTheDesktopAddsIt() {
  Form form("frmEstand");
  form.setClientSize(6015, 3015);  // odd pixel sizes: the halves round
  form.centreOnScreen();
  // Centring has so far placed a window without a frame, so it has to be put right once the frame
  // appears.
  QVERIFY(form.frameGeometry() == form.geometry());  // no frame yet
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Without this check the test could pass on a platform that adds no frame, and would then show
  // nothing about the second centring.
  QVERIFY(form.frameGeometry() != form.geometry());
  const QPoint off = offCentre(form);
  // An odd frame cannot sit exactly in the middle of an even screen: 405 pixels on 800 leave 395,
  // so the left edge is at 197 or 198 and the centre at 399 or 400, against the screen's 399.
  QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
           qPrintable(QString("%1, %2 px off centre").arg(off.x()).arg(off.y())));
}

void FormTest::centreOnScreenShouldYieldToAPlaceSetBeforeTheFrameIsKnown() {
  Form form("frmEstand");
  form.setClientSize(6000, 3000);
  form.centreOnScreen();
  // A place set after centreOnScreen must win: if the centring were still repeated when the frame
  // arrives, the two values read at the end would be lost.
  form.setLeft(1500);
  form.setTop(750);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.left(), 1500);
  QCOMPARE(form.top(), 750);
}

void FormTest::fitToWorkAreaShouldShrinkOnlyWhatReachesBeyondIt_data() {
  QTest::addColumn<QSize>("client");  // pixels, over the screen's work area
  QTest::addColumn<QSize>("fitted");
  // The rows are built from the actual work area, so they hold on a screen of any size larger than
  // the 400 x 300 row.
  const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
  QTest::newRow("fits") << QSize(400, 300) << QSize(400, 300);
  QTest::newRow("too wide") << QSize(area.width() + 300, 300) << QSize(area.width(), 300);
  // One pixel over is the smallest excess that must be cut, and the width has to stay as it was.
  QTest::newRow("too high") << QSize(400, area.height() + 1) << QSize(400, area.height());
  QTest::newRow("too large") << area + QSize(50, 50) << area;
}

void FormTest::fitToWorkAreaShouldShrinkOnlyWhatReachesBeyondIt() {
  QFETCH(QSize, client);
  QFETCH(QSize, fitted);
  Form form("frmEstand");
  form.setClientSize(client.width() * kTwipsPerPixel, client.height() * kTwipsPerPixel);
  form.fitToWorkArea();
  // Before the first show there is no frame, so the outer size equals the client size and can be
  // compared exactly.
  QCOMPARE(form.frameGeometry().size(), fitted);

  // Once shown, the frame is part of what must fit.
  form.centreOnScreen();
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const QRect area = form.screen()->availableGeometry();
  // This checks place as well as size. In the "too large" row the client already fills the area,
  // so it must give up the frame's share once the frame exists.
  QVERIFY2(area.contains(form.frameGeometry()),
           qPrintable(QString("%1, %2 %3 x %4")
                          .arg(form.frameGeometry().x())
                          .arg(form.frameGeometry().y())
                          .arg(form.frameGeometry().width())
                          .arg(form.frameGeometry().height())));
}

// On X11 the hints are what the window manager reads; elsewhere Qt's flags say the same.
void FormTest::aSplashShouldBeTypedSoWithoutTheDesktopsFrameAndDrawItsBorder() {
  Form form("frmInicio");
  form.setClientSize(7815, 4455);
  form.setBackColor({195, 195, 195});
  // The size and colour come first because makeSplash fixes the window at the size it has when
  // called.
  form.makeSplash({100, 100, 100});
  QVERIFY(form.windowFlags().testFlag(Qt::SplashScreen));
  QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
  QCOMPARE(form.minimumSize(), form.maximumSize());
  QCOMPARE(form.scaleWidth(), 7815);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // Equal boxes mean that the desktop has added no frame.
  QCOMPARE(form.frameGeometry(), form.geometry());
  const QImage drawn = form.grab().toImage();
  // The corner and the middles of the right and bottom edges: the border must reach the last
  // column and row, not stop one short or fall outside.
  for (const QPoint edge : {QPoint(0, 0), QPoint(drawn.width() - 1, drawn.height() / 2),
                            QPoint(drawn.width() / 2, drawn.height() - 1)}) {
    QCOMPARE(drawn.pixelColor(edge), QColor(100, 100, 100));
  }
  // One pixel in from the corner the back colour shows again, so the border is one pixel thick and
  // leaves its inside unfilled.
  QCOMPARE(drawn.pixelColor(1, 1), QColor(195, 195, 195));

  // QSKIP leaves the function here, after the checks that hold on every platform have run.
  if (QGuiApplication::platformName() != "xcb") QSKIP("the window type is X11's");
  const QStringList types = windowTypes(form);  // the most wanted first
  QVERIFY2(!types.isEmpty() && types.front() == "_NET_WM_WINDOW_TYPE_SPLASH",
           qPrintable(types.join(" ")));
}

void FormTest::captionAndBackColorShouldReachTheWindow() {
  Form form("frmEstand");
  form.setCaption(u"Tallybird | Nuevo");
  QCOMPARE(form.windowTitle(), QString("Tallybird | Nuevo"));
  QCOMPARE(form.caption(), std::u16string(u"Tallybird | Nuevo"));
  QCOMPARE(form.objectName(), QString("frmEstand"));
  QVERIFY(form.isWindow());

  // 300 twips are 20 pixels, so the pixel read below at (10, 10) lies well inside the form.
  form.setClientSize(300, 300);
  form.setBackColor({20, 20, 20});
  // The outer parentheses keep the macro from splitting its arguments at the commas in the braces.
  QCOMPARE(form.backColor(), (Rgb{20, 20, 20}));
  QCOMPARE(form.grab().toImage().pixelColor(10, 10), QColor(20, 20, 20));
}

void FormTest::captionShouldShowInTheTitleBarExactlyAsSet_data() {
  QTest::addColumn<QString>("caption");

  // Qt reads "[*]" in a title as the modified mark's place; a page's first word may hold it.
  QTest::newRow("plain") << "Tallybird | Nuevo";
  QTest::newRow("first word starting with [*]") << "Tallybird | [*]hola";
  QTest::newRow("[*] alone") << "[*]";
  // Qt turns a doubled [*] into a single literal one, so a caption handed over as it stands would
  // lose half of this.
  QTest::newRow("[*][*]") << "Tallybird | [*][*]";
  QTest::newRow("three in a row") << "Tallybird | [*][*][*]x";
  QTest::newRow("apart") << "Tallybird | a[*]b[*]c";
  // Taking out the inner [*] would leave a new one made of the outer characters.
  QTest::newRow("nested brackets") << "Tallybird | [[*]*]";
}

void FormTest::captionShouldShowInTheTitleBarExactlyAsSet() {
  QFETCH(QString, caption);
  const std::u16string set = caption.toStdU16String();
  Form form("frmEstand");
  form.setCaption(set);  // before the window exists on the platform
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  // The window handle holds the title after Qt has dealt with its placeholders, which the widget's
  // own windowTitle() does not show.
  QCOMPARE(form.windowHandle()->title(), caption);  // what the title bar shows
  QVERIFY(form.caption() == set);

  // Another caption in between makes the next call a real change, not a repeat of the text already
  // set.
  form.setCaption(u"otro");
  form.setCaption(set);  // on the shown window
  QCOMPARE(form.windowHandle()->title(), caption);
  QVERIFY(form.caption() == set);
  // Marked modified, the window still puts no mark in place of a [*].
  form.setWindowModified(true);
  QCOMPARE(form.windowHandle()->title(), caption);
}

// Creates the QApplication that widgets need before the tests run.
QTEST_MAIN(FormTest)
#include "form_test.moc"
