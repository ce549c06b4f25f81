// SPDX-License-Identifier: MIT
// The program as it starts: the signals a failed write raises are ignored from its start, so
// that a save beyond the file size limit fails with its message instead of ending it.
#include <csignal>

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

constexpr int kStartMs = 20000;  // ms the program may take to start

// The signals the process `pid` ignores, from its status in /proc.
quint64 ignoredSignals(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("SigIgn:")) return line.mid(7).trimmed().toULongLong(nullptr, 16);
  }
  return 0;
}

constexpr quint64 bit(int signal) { return quint64{1} << (signal - 1); }

}  // namespace

class ProgramSignalsTest : public QObject {
  Q_OBJECT

 private slots:
  void theProgramShouldIgnoreTheSignalsOfAFailedWriteOnceStarted() {
    const quint64 writeSignals = bit(SIGXFSZ) | bit(SIGPIPE);
    QProcess program;
    program.start(QStringLiteral(TALLYBIRD_PROGRAM), {});
    QVERIFY(program.waitForStarted());

    QTRY_COMPARE_WITH_TIMEOUT(ignoredSignals(program.processId()) & writeSignals, writeSignals,
                              kStartMs);

    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
  }
};

QTEST_GUILESS_MAIN(ProgramSignalsTest)
#include "program_signals_test.moc"
