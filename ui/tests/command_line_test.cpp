// SPDX-License-Identifier: MIT
// The command line: what each kind of arguments answers, and the real program answering help
// and version with no display at all.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ui/command_line.h"

using namespace tallybird::ui;

// Tests the command line at two levels. Most cases call readCommandLine directly and compare the
// whole answer: whether a window starts, the exit code, both output texts and the files. The last
// group starts the built program as a child process and reads its real streams and exit code. All
// cases share one temporary folder, which becomes the current directory, so files can be named
// relatively. The declaration lets QtOptions be a column of a data table.
Q_DECLARE_METATYPE(QtOptions)

namespace {

// Compared as a whole, final line break included, both with readCommandLine's answer and with what
// the child process writes.
const QString kUnknownNope = QStringLiteral(
    "tallybird: opción desconocida: --nope\nPruebe «tallybird --help» para ver las opciones.\n");
const QString kVersion = QStringLiteral("Tallybird 4.0.13\n");

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  QString startDir_;

  // A failed check returns from this helper alone; the calling test is marked as failed but runs
  // on.
  void writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
  }

 private slots:
  // The cases name files relative to a folder holding a.txt, b.txt, -raro.txt and carpeta/.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // These files stay empty, which the counting case for a.txt relies on.
    for (const char* name : {"a.txt", "b.txt", "-raro.txt"}) {
      QFile file(dir_.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder exists but cannot be read as text, so it must be refused just like a missing file.
    QVERIFY(QDir(dir_.path()).mkdir("carpeta"));
    startDir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
  }
  // The folder is deleted when dir_ is destroyed, so the process moves out of it first.
  void cleanupTestCase() { QDir::setCurrent(startDir_); }

  void readCommandLineShouldAnswerEachKindOfArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QtOptions>("qt");
    QTest::addColumn<bool>("startWindow");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QStringList>("files");
    const auto removed = QtOptions::Removed;
    const auto present = QtOptions::Present;
    const QString none;
    QTest::newRow("no arguments") << QStringList{} << removed << true << 0 << none << none
                                  << QStringList{};
    QTest::newRow("--version") << QStringList{"--version"} << present << false << 0 << kVersion
                               << none << QStringList{};
    QTest::newRow("-v") << QStringList{"-v"} << present << false << 0 << kVersion << none
                        << QStringList{};
    // Qt's own options are still in the list at this stage, one of them with a separate value, and
    // must not hide the option behind them.
    QTest::newRow("version after Qt's options")
        << QStringList{"-platform", "offscreen", "-reverse", "--version"} << present << false << 0
        << kVersion << none << QStringList{};
    QTest::newRow("one file") << QStringList{"a.txt"} << removed << true << 0 << none << none
                              << QStringList{"a.txt"};
    // The repeated name stays: a file named twice is listed twice.
    QTest::newRow("several files, in the order given")
        << QStringList{"b.txt", "a.txt", "b.txt"} << removed << true << 0 << none << none
        << QStringList{"b.txt", "a.txt", "b.txt"};
    // Unreadable names are dropped with one message each, yet the window starts and the exit code
    // stays 0. When counting, the same situation ends with 1.
    QTest::newRow("a missing file and a folder among good ones")
        << QStringList{"a.txt", "falta.txt", "carpeta", "b.txt"} << removed << true << 0 << none
        << "tallybird: no se puede leer «falta.txt»; se omite.\n"
           "tallybird: no se puede leer «carpeta»; se omite.\n"
        << QStringList{"a.txt", "b.txt"};
    QTest::newRow("a file named like an option, after --")
        << QStringList{"--", "-raro.txt"} << removed << true << 0 << none << none
        << QStringList{"-raro.txt"};
    QTest::newRow("an option that does not exist")
        << QStringList{"--nope", "a.txt"} << removed << false << 1 << none << kUnknownNope
        << QStringList{};
    // With Present an unknown option is no error yet, because it may belong to Qt. The same option
    // with Removed gives exit code 1, as in the row above.
    QTest::newRow("an option that does not exist, left to Qt before it starts")
        << QStringList{"--nope"} << present << true << 0 << none << none << QStringList{};
  }
  void readCommandLineShouldAnswerEachKindOfArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QtOptions, qt);
    QFETCH(QStringList, files);
    QStringList absolute;
    // The rows hold short names while the answer holds full paths, so the expected names are
    // completed here.
    for (const QString& name : files) absolute << dir_.filePath(name);

    // The first element stands for the program's name, as in argv, and must not be taken for a
    // file.
    const CommandLine command = readCommandLine(QStringList{"tallybird"} + arguments, qt);

    QTEST(command.startWindow, "startWindow");
    QTEST(command.exitCode, "exitCode");
    QTEST(command.out, "out");
    QTEST(command.err, "err");
    QCOMPARE(command.files, absolute);
  }

  void helpShouldListEveryOptionTheFilesAndTheSaveFolder_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("long") << "--help";
    QTest::newRow("short") << "-h";
  }
  void helpShouldListEveryOptionTheFilesAndTheSaveFolder() {
    QFETCH(QString, option);
    // The option comes after a file name, so help has to win over opening that file.
    const CommandLine command = readCommandLine({"tallybird", "a.txt", option}, QtOptions::Present);
    QVERIFY(!command.startWindow);
    QCOMPARE(command.exitCode, 0);
    QVERIFY(command.err.isEmpty());
    const QStringList lines = command.out.split('\n');
    QCOMPARE(lines.value(0), QString("Uso: tallybird [opciones] [archivo...]"));
    QVERIFY(lines.contains("  -h, --help     Muestra esta ayuda y termina."));
    QVERIFY(lines.contains("  -v, --version  Muestra la versión y termina."));
    QVERIFY(
        lines.contains("  archivo...     Archivos de texto para la página de la primera "
                       "ventana."));
    QVERIFY(command.out.contains("carpeta del programa"));
    QVERIFY(command.out.contains("«Tallybird» de su carpeta de documentos"));
  }

  void countShouldPrintTheCountsOfEachFileAndTheirTotal_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // The columns are characters, letters, digits, spaces, words and lines. "Hola mundo" has 9
    // letters and 1 space, so 10 characters; the line break that ends the file is not counted.
    QTest::newRow("one file") << QStringList{"--contar", "hola.txt"} << 0
                              << "10\t9\t0\t1\t2\t1\thola.txt\n"
                              << "";
    QTest::newRow("an empty file has one line")
        << QStringList{"--contar", "a.txt"} << 0 << "0\t0\t0\t0\t0\t1\ta.txt\n"
        << "";
    // The option may stand between the files. In renglones.txt 10 letters, 4 digits and 3 spaces
    // make 17, and the three inner breaks count as two characters each whatever their form in the
    // file, which gives 23. The total line adds the columns: 10 + 23 = 33.
    QTest::newRow("several files, then the total")
        << QStringList{"hola.txt", "--contar", "renglones.txt"} << 0
        << "10\t9\t0\t1\t2\t1\thola.txt\n"
           "23\t10\t4\t3\t7\t4\trenglones.txt\n"
           "33\t19\t4\t4\t9\t5\ttotal\n"
        << "";
    // Files that cannot be read add nothing to the total, but they turn the exit code to 1. The
    // file named twice is counted twice.
    QTest::newRow("a missing file among good ones")
        << QStringList{"--contar", "hola.txt", "falta.txt", "carpeta", "hola.txt"} << 1
        << "10\t9\t0\t1\t2\t1\thola.txt\n"
           "10\t9\t0\t1\t2\t1\thola.txt\n"
           "20\t18\t0\t2\t4\t2\ttotal\n"
        << "tallybird: no se puede leer «falta.txt».\n"
           "tallybird: no se puede leer «carpeta».\n";
    // When counting, an unknown option is refused even with Present, and no file is counted.
    QTest::newRow("an option that does not exist")
        << QStringList{"--contar", "--nope", "hola.txt"} << 1 << "" << kUnknownNope;
  }
  void countShouldPrintTheCountsOfEachFileAndTheirTotal() {
    QFETCH(QStringList, arguments);
    writeFile("hola.txt", "Hola mundo\r\n");
    writeFile("renglones.txt", "uno 1\ndos 2\rtres 3\r\n4\r\n");
    const CommandLine command =
        readCommandLine(QStringList{"tallybird"} + arguments, QtOptions::Present);
    QVERIFY(!command.startWindow);
    QTEST(command.exitCode, "exitCode");
    QTEST(command.out, "out");
    QTEST(command.err, "err");
  }

  // The program itself, as a terminal runs it: Qt has no display to start with.
  void theProgramShouldAnswerWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("err");
    QTest::newRow("version") << QStringList{"--version"} << "" << 0 << "Tallybird 4.0.13"
                             << "";
    QTest::newRow("help") << QStringList{"-h"} << "" << 0
                          << "Uso: tallybird [opciones] [archivo...]"
                          << "";
    // The input is the "hola" that the test writes to the child: 4 letters, 1 word and 1 line.
    QTest::newRow("count, the standard input named")
        << QStringList{"--contar", "-"} << "" << 0 << "4\t4\t0\t0\t1\t1\t-"
        << "";
    QTest::newRow("count, the standard input when no file is named")
        << QStringList{"--contar"} << "" << 0 << "4\t4\t0\t0\t1\t1\t-"
        << "";
    // Qt consumes "-platform offscreen" when the application object is built, so the second
    // reading of the arguments finds only --nope to complain about.
    QTest::newRow("an option that does not exist, once Qt took its own out")
        << QStringList{"-platform", "offscreen", "--nope"} << "" << 1 << "" << kUnknownNope;
    QTest::newRow("an option that does not exist, Qt on the offscreen platform")
        << QStringList{"--nope"} << "offscreen" << 1 << "" << kUnknownNope;
  }
  void theProgramShouldAnswerWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed so that the child cannot reach the display of the desktop running the tests; a row
    // that needs a platform names it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(name);
    }
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("XDG_RUNTIME_DIR", dir_.path());  // keeps Qt's warning about it quiet
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(TALLYBIRD_PROGRAM, arguments);
    // Written in every row, though only the counting rows read it.
    program.write("hola\r\n");
    // Ends the child's input. Without it the counting rows would wait for more text until
    // waitForFinished gave up.
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QTEST(program.exitCode(), "exitCode");
    // Only the first line is compared, since help prints many; the error text is compared in full.
    QTEST(QString::fromUtf8(program.readAllStandardOutput()).section('\n', 0, 0), "firstLine");
    QTEST(QString::fromUtf8(program.readAllStandardError()), "err");
  }
};

// Runs on a core application without a GUI, so the test itself needs no display either.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
