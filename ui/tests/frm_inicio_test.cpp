// SPDX-License-Identifier: MIT
// The splash window: its look, the growing line, the editor opening on the 21st tick with the
// files named at start in its page, and its "x" ending the program. Ticks are driven by hand,
// never by the clock.
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "test_support/ui.h"
#include "ui/command_line.h"
#include "ui/frm_inicio.h"

using namespace tallybird;
using namespace tallybird::ui;
using namespace tallybird::ui::testing;

namespace {

// The lookup is by object name, so the splash needs no accessor for its timer.
QTimer& timer1(FrmInicio& splash) { return control<QTimer>(splash, "Timer1"); }

// Runs `n` ticks of the splash's timer, as the event loop would.
void tick(FrmInicio& splash, int n) {
  // The timeout signal is private to QTimer and cannot be emitted from here, but it can be invoked
  // by name. The call is direct, so the tick's work is done on return, and it works on a stopped
  // timer too.
  for (int i = 0; i < n; ++i) QMetaObject::invokeMethod(&timer1(splash), "timeout");
}

}  // namespace

// The tests that count ticks stop the real timer first and then call tick() with an exact number,
// so the line's length and the moment the editor opens are the same on every machine. Where the
// program would end, a CountedEnds object counts the request and lets the test go on. Editor
// windows that a tick opens are closed in cleanup().
class FrmInicioTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void cleanup() { closeOpenedWindows(); }

  void splashShouldBeASplashWindowOfFixedSizeCentred() {
    FrmInicio splash;
    splash.show();
    QVERIFY(splash.windowFlags().testFlag(Qt::SplashScreen));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));  // its border is its own
    QVERIFY(splash.windowTitle().isEmpty());
    // Equal minimum and maximum sizes are what keep the user from resizing it.
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QCOMPARE(splash.scaleWidth(), 7815);
    QCOMPARE(splash.scaleHeight(), 4455);
    QVERIFY(centredOnScreen(splash));
    QCOMPARE(splash.backColor(), (toolkit::Rgb{195, 195, 195}));
  }

  // Also run on a screen of 1024 x 768 scaled by 2, where the design is wider than the screen.
  void splashShouldLieWithinTheWorkAreaItsXAndLineAtItsEdges() {
    FrmInicio splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QRect area = splash.screen()->availableGeometry();
    QVERIFY2(area.contains(splash.frameGeometry()), "the splash runs off the screen");
    auto& esc = control<toolkit::Label>(splash, "lblEsc");
    // Both values are the last pixel inside their rectangle, so they can be compared directly,
    // with no correction by one.
    QCOMPARE(esc.geometry().right(), splash.rect().right());
    QCOMPARE(control<toolkit::Label>(splash, "lblName").geometry().width(), splash.rect().width());
    // The line lies 35 twips above the lower edge, wherever that edge is: at the full height of
    // 4455 this gives 4420, the value the growth test expects.
    QCOMPARE(control<toolkit::Line>(splash, "lnGo").y1(), splash.scaleHeight() - 35);
  }

  void escapeShouldEndTheProgramAsTheXDoes() {
    CountedEnds ends;
    FrmInicio splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowActive(&splash));
    // Left running, the timer could reach its 21st tick and open the editor, which the last check
    // forbids.
    timer1(splash).stop();
    // Sent to the native window, as the window system would, and not to a chosen control.
    QTest::keyClick(splash.windowHandle(), Qt::Key_Escape);
    QCOMPARE(ends.count, 1);
    QVERIFY(editorWindows().empty());
  }

  void timerShouldRunEvery10msFromCreation() {
    FrmInicio splash;
    QVERIFY(timer1(splash).isActive());
    // At this rate the 21 ticks take about 210 ms, little enough for a slow test to run into them
    // if it leaves the timer on.
    QCOMPARE(timer1(splash).interval(), 10);
  }

  void lineShouldGrow400TwipsOnEachOfTheFirst20Ticks_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("x2");
    QTest::newRow("at start") << 0 << 15;
    QTest::newRow("one tick") << 1 << 415;
    // The end is 15 + 400 for each tick: 8015 after twenty, which is 200 beyond the splash's full
    // width of 7815.
    QTest::newRow("twenty ticks") << 20 << 15 + 20 * 400;
  }
  void lineShouldGrow400TwipsOnEachOfTheFirst20Ticks() {
    QFETCH(int, ticks);
    QFETCH(int, x2);
    FrmInicio splash;
    // Stopped before the first counted tick, so that no real one adds another 400.
    timer1(splash).stop();
    tick(splash, ticks);
    auto& line = control<toolkit::Line>(splash, "lnGo");
    QCOMPARE(line.x1(), 0);
    QCOMPARE(line.x2(), x2);
    QCOMPARE(line.y2(), 4420);
    QCOMPARE(line.borderColor(), (toolkit::Rgb{0, 100, 220}));
    QCOMPARE(int{splash.splashTicks()}, ticks);
    QVERIFY(editorWindows().empty());
  }

  void editorShouldOpenOnThe21stTickAndTheSplashClose() {
    FrmInicio splash;
    splash.show();
    timer1(splash).stop();
    tick(splash, 20);
    // The twentieth tick must still change nothing but the line, which pins the opening to the one
    // that follows.
    QVERIFY(editorWindows().empty());
    QVERIFY(splash.isVisible());

    tick(splash, 1);

    const std::vector<FrmEstand*> windows = editorWindows();
    QCOMPARE(windows.size(), std::size_t{1});
    QVERIFY(windows[0]->isVisible());
    // No variable owns this window, so it has to free itself when closed.
    QVERIFY(windows[0]->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!splash.isVisible());
    QVERIFY(!timer1(splash).isActive());
    // The 21st tick opens the editor instead of growing the line, so the end stays where the
    // twentieth left it.
    QCOMPARE(control<toolkit::Line>(splash, "lnGo").x2(), 15 + 20 * 400);
    QVERIFY(windows[0]->controls().txtCont.text().empty());
  }

  // Through the start-up path: the command line read, the splash, its 21st tick. A path
  // that cannot be read leaves the page empty, as it leaves a drop's page as it was.
  void filesNamedAtStartShouldFillTheFirstWindowsPagesAsTheirDropWould_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("two files, the second longer than a page")
        << QStringList{"uno.txt", "dos.txt"} << true;
    QTest::newRow("a missing file among them")
        << QStringList{"uno.txt", "falta.txt", "dos.txt"} << false;
    QTest::newRow("a folder among them") << QStringList{"uno.txt", ".", "dos.txt"} << false;
  }
  void filesNamedAtStartShouldFillTheFirstWindowsPagesAsTheirDropWould() {
    QFETCH(QStringList, names);
    QFETCH(bool, loaded);
    QTemporaryDir dir;
    QFile a(dir.filePath("uno.txt"));
    QFile b(dir.filePath("dos.txt"));
    QVERIFY(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
    a.write("Primero\r\nsigue");
    // A fifth more than the limit: with a limit of 10,000 this is 12,000 letters before the first
    // line break.
    b.write(QByteArray(kPageLimit + kPageLimit / 5, 'x') + "\r\nfin\r\n");  // more than a page
    a.close();
    b.close();
    QStringList paths;
    // For "." this gives the folder itself, which exists but cannot be read as a file.
    for (const QString& name : names) paths << QDir(dir.path()).absoluteFilePath(name);
    const CommandLine command = readCommandLine(QStringList{"tallybird"} + paths);
    // The yardstick: the same paths are dropped on an ordinary window, and the one opened by the
    // splash must end up equal to it.
    FrmEstand dropped;
    dropFilesOn(dropped.controls().txtCont, paths);

    FrmInicio splash(command.files);
    splash.show();
    timer1(splash).stop();
    tick(splash, 21);

    const std::vector<FrmEstand*> windows = editorWindows();
    // The dropped window counts as well, so two means that the splash opened exactly one.
    QCOMPARE(windows.size(), std::size_t{2});
    FrmEstand& opened = *otherEditorWindow(dropped);
    const EditorState& state = opened.editor().state;
    // The files are taken all or none: one unreadable path leaves a single empty page, even though
    // uno.txt could be read. The cast gives both sides of the comparison the same type.
    QCOMPARE(state.tabLast, static_cast<std::int16_t>(loaded ? 1 : 0));
    QCOMPARE(state.pageText, dropped.editor().state.pageText);
    QCOMPARE(state.tabCurrent, dropped.editor().state.tabCurrent);
    QCOMPARE(opened.controls().txtCont.text(), dropped.controls().txtCont.text());
    QCOMPARE(opened.controls().txtCont.selStart(), dropped.controls().txtCont.selStart());
    QCOMPARE(opened.windowTitle(), dropped.windowTitle());
    QCOMPARE(opened.controls().txtCont.text().empty(), !loaded);
  }

  void xShouldEndTheProgramWithoutOpeningTheEditor() {
    CountedEnds ends;
    FrmInicio splash;
    splash.show();
    timer1(splash).stop();
    tick(splash, 5);
    auto& esc = control<toolkit::Label>(splash, "lblEsc");
    QCOMPARE(esc.text(), QString("x"));
    QCOMPARE(esc.toolTip(), QString(" Cerrar "));

    QTest::mouseClick(&esc, Qt::LeftButton);

    QCOMPARE(ends.count, 1);
    QVERIFY(editorWindows().empty());
  }

  void xReleasedAwayShouldEndNothingAndLookAtRest() {
    CountedEnds ends;
    FrmInicio splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    timer1(splash).stop();
    auto& esc = control<toolkit::Label>(splash, "lblEsc");
    QWindow* window = splash.windowHandle();
    // A point on another label of the splash, so the release lands inside the window but off the
    // "x".
    const QPoint onTheName = control<toolkit::Label>(splash, "lblName").geometry().center();

    // The events go through the native window, so Qt itself decides which control gets them, as
    // with a real mouse.
    QTest::mousePress(window, Qt::LeftButton, {}, esc.geometry().center());
    QTest::mouseMove(window, onTheName);
    QTest::mouseRelease(window, Qt::LeftButton, {}, onTheName);

    QCOMPARE(ends.count, 0);
    QCOMPARE(esc.backStyle(), toolkit::BackStyle::Transparent);
    QVERIFY(splash.isVisible());
    // The abandoned press must leave nothing behind: a proper click still ends the program, and
    // does so once.
    QTest::mouseClick(window, Qt::LeftButton, {}, esc.geometry().center());
    QCOMPARE(ends.count, 1);
  }

  void xShouldLookPressedOnlyWhileHeldDown() {
    // Releasing over the "x" is a complete click, so the request to end has to be caught here too.
    CountedEnds ends;
    FrmInicio splash;
    splash.show();
    auto& esc = control<toolkit::Label>(splash, "lblEsc");
    QCOMPARE(esc.backStyle(), toolkit::BackStyle::Transparent);
    QTest::mousePress(&esc, Qt::LeftButton);
    QCOMPARE(esc.backStyle(), toolkit::BackStyle::Opaque);
    QTest::mouseRelease(&esc, Qt::LeftButton);
    QCOMPARE(esc.backStyle(), toolkit::BackStyle::Transparent);
  }
};

QTEST_MAIN(FrmInicioTest)
#include "frm_inicio_test.moc"
