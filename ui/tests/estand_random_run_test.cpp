// SPDX-License-Identifier: MIT
// A long random run of the real editor window, offscreen, against a small model of what its
// user is promised: typing, Backspace, pastes of every size, Ctrl commands, the arrows at the
// edges of a page, tab clicks, double and right clicks, the toolbar, drops and saves. After
// every step the window must show what the model says.
//
// Left out of the mix for now: a press released away from the control pressed, Tab while the
// help panel is open, a character beyond 16 bits (a surrogate pair) where a page is cut, and
// dropped files that could read both as UTF-8 and as Windows-1252.
//
// The seed is fixed and printed; TALLYBIRD_SEED replays another, TALLYBIRD_STEPS sets the
// number of steps (the long run: TALLYBIRD_STEPS=100000).
#include <QTest>

#include "test_support/seed.h"
#include "ui/tests/random_run.h"

using namespace tallybird::ui::testing;

namespace {

constexpr unsigned kSeed = 20261224;
constexpr int kSteps = 2000;

}  // namespace

class EstandRandomRunTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void aRandomRunShouldShowWhatTheModelSaysAfterEveryStep() {
    const unsigned seed = tallybird::testing::testSeed(kSeed);
    const int steps = qEnvironmentVariableIsSet("TALLYBIRD_STEPS")
                          ? qEnvironmentVariableIntValue("TALLYBIRD_STEPS")
                          : kSteps;
    qInfo("%d steps (TALLYBIRD_STEPS=%d replays as many)", steps, steps);
    RandomRun run(seed);
    QVERIFY(run.ready());
    for (int step = 1; step <= steps; ++step) {
      const QString differs = run.step();
      if (!differs.isEmpty()) {
        QFAIL(qPrintable(QString("step %1 (seed %2): %3\nlast steps:\n%4")
                             .arg(step)
                             .arg(seed)
                             .arg(differs, run.lastSteps())));
      }
    }
    qInfo("%s", qPrintable(run.summary()));
  }
};

QTEST_MAIN(EstandRandomRunTest)
#include "estand_random_run_test.moc"
