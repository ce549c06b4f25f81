// SPDX-License-Identifier: MIT
// The command line: what each kind of arguments answers, and the real program answering help
// and version with no display at all.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ui/command_line.h"

using namespace tallybird::ui;

namespace {

// The whole error output for --nope, compared word for word both with readCommandLine's answer and
// with what the running program prints.
const QString kUnknownNope = QStringLiteral(
    "tallybird: opción desconocida: --nope\nPruebe «tallybird --help» para ver las opciones.\n");
const QString kVersion = QStringLiteral("Tallybird 4.0.13\n");
const QString kNoDesktop = QStringLiteral(
    "tallybird: Tallybird necesita un escritorio gráfico y no encuentra ninguno; sin él, "
    "«tallybird --contar archivo...» cuenta archivos en la terminal.\n");

}  // namespace

// Two levels are tested: readCommandLine() called directly, and the program started as a process.
// Both take relative file names from the current folder, which initTestCase() moves to dir_ for
// the whole run.
class CommandLineTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  // The current folder before the tests; restored at the end so that the process does not stay in
  // dir_, which is deleted with this object.
  QString startDir_;

  // The test's environment without any display or session, plus `added` ("NAME=value" each).
  QProcessEnvironment environmentWithoutADisplay(const QStringList& added) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These tell Qt which display or platform to use; left in, the program could open its window
    // on the tester's desktop. They are removed before `added` is applied, so that a case can set
    // one again.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
      environment.remove(name);
    }
    environment.insert("XDG_RUNTIME_DIR", dir_.path());  // keeps Qt's warning about it quiet
    for (const QString& setting : added) {
      // Split at the first = only: "DISPLAY=:54321" gives DISPLAY and :54321, and a value with
      // further = signs stays whole.
      environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    return environment;
  }

 private slots:
  // The cases name files relative to a folder holding a.txt, b.txt, -raro.txt and carpeta/.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    for (const char* name : {"a.txt", "b.txt", "-raro.txt"}) {
      QFile file(dir_.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir_.path()).mkdir("carpeta"));
    startDir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
  }
  void cleanupTestCase() { QDir::setCurrent(startDir_); }

  // The arguments leave out the program name, and the files are relative names which the test
  // turns into absolute ones. Rows that start no window expect no files, even when the arguments
  // name some. Exit code 0 does not mean silence: an unreadable file still starts the window and
  // is reported in err.
  void readCommandLineShouldAnswerEachKindOfArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("startWindow");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QStringList>("files");
    const QString none;
    QTest::newRow("no arguments") << QStringList{} << true << 0 << none << none << QStringList{};
    QTest::newRow("--version") << QStringList{"--version"} << false << 0 << kVersion << none
                               << QStringList{};
    QTest::newRow("-v") << QStringList{"-v"} << false << 0 << kVersion << none << QStringList{};
    // Here offscreen is the value of -platform, not a file, and -reverse takes none, so --version
    // is reached as an option.
    QTest::newRow("version after Qt's options")
        << QStringList{"-platform", "offscreen", "-reverse", "--version"} << false << 0 << kVersion
        << none << QStringList{};
    QTest::newRow("one file") << QStringList{"a.txt"} << true << 0 << none << none
                              << QStringList{"a.txt"};
    // A file named twice is kept twice.
    QTest::newRow("several files, in the order given")
        << QStringList{"b.txt", "a.txt", "b.txt"} << true << 0 << none << none
        << QStringList{"b.txt", "a.txt", "b.txt"};
    // A value may follow as the next argument (fusion) or after = (offscreen), and one dash or two
    // both work; -reverse takes no value, so b.txt after it is a file.
    QTest::newRow("files among Qt's options, with and without their values")
        << QStringList{"-style", "fusion", "a.txt", "--platform=offscreen", "-reverse", "b.txt"}
        << true << 0 << none << none << QStringList{"a.txt", "b.txt"};
    // The drop of them all leaves the page as it was; the terminal is told why.
    QTest::newRow("a missing file and a folder among good ones")
        << QStringList{"a.txt", "falta.txt", "carpeta", "b.txt"} << true << 0 << none
        << "tallybird: no se puede leer «falta.txt»; no se carga ningún archivo.\n"
           "tallybird: no se puede leer «carpeta»; no se carga ningún archivo.\n"
        << QStringList{"a.txt", "falta.txt", "carpeta", "b.txt"};
    QTest::newRow("a file named like an option, after --")
        << QStringList{"--", "-raro.txt"} << true << 0 << none << none << QStringList{"-raro.txt"};
    // One bad option refuses the whole line: a.txt is not passed on.
    QTest::newRow("an option that does not exist")
        << QStringList{"--nope", "a.txt"} << false << 1 << none << kUnknownNope << QStringList{};
    QTest::newRow("an option that does not exist, after Qt's")
        << QStringList{"-platform", "offscreen", "--nope"} << false << 1 << none << kUnknownNope
        << QStringList{};
    QTest::newRow("one of Qt's options without its value")
        << QStringList{"a.txt", "-platform"} << false << 1 << none
        << "tallybird: falta el valor de la opción -platform\n"
           "Pruebe «tallybird --help» para ver las opciones.\n"
        << QStringList{};
    QTest::newRow("a value given to an option that takes none")
        << QStringList{"-reverse=sí", "a.txt"} << false << 1 << none
        << "tallybird: la opción -reverse no lleva valor\n"
           "Pruebe «tallybird --help» para ver las opciones.\n"
        << QStringList{};
  }
  void readCommandLineShouldAnswerEachKindOfArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, files);
    QStringList absolute;
    // The expected paths are absolute, since the names are resolved against the current folder,
    // here dir_.
    for (const QString& name : files) absolute << dir_.filePath(name);

    const CommandLine command = readCommandLine(QStringList{"tallybird"} + arguments);

    // QTEST compares with the data column of the given name, so that column needs no QFETCH.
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
    // A file name ahead of the option does not stop help from winning.
    const CommandLine command = readCommandLine({"tallybird", "a.txt", option});
    QVERIFY(!command.startWindow);
    QCOMPARE(command.exitCode, 0);
    QVERIFY(command.err.isEmpty());
    const QStringList lines = command.out.split('\n');
    QCOMPARE(lines.value(0), QString("Uso: tallybird [opciones] [archivo...]"));
    // On the list, contains() wants a whole equal line, so the column spacing is checked too; on
    // command.out further down it looks for a fragment.
    QVERIFY(lines.contains("  -h, --help     Muestra esta ayuda y termina."));
    QVERIFY(lines.contains("  -v, --version  Muestra la versión y termina."));
    QVERIFY(
        lines.contains("  archivo...     Archivos de texto o documentos para la página de la "
                       "primera ventana."));
    for (const char* format : {"Word (.docx)", "OpenDocument (.odt", "EPUB", "PDF", "HTML",
                               "Markdown (.md", "SubRip (.srt)", "WebVTT (.vtt)"}) {
      QVERIFY2(command.out.contains(format), format);
    }
    QVERIFY(command.out.contains("carpeta del programa"));
    QVERIFY(command.out.contains("«Tallybird» de su carpeta de documentos"));
  }

  // The front counts; the editor, started by its own name with --contar, points to it.
  void countShouldBeLeftToTheFront_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("alone") << QStringList{"--contar"};
    // The option is found between file names as well, and in the next row it is answered ahead of
    // the unknown --nope.
    QTest::newRow("with files") << QStringList{"hola.txt", "--contar", "renglones.txt"};
    QTest::newRow("with an unknown option") << QStringList{"--contar", "--nope", "hola.txt"};
  }
  void countShouldBeLeftToTheFront() {
    QFETCH(QStringList, arguments);
    const CommandLine command = readCommandLine(QStringList{"tallybird-editor"} + arguments);
    QVERIFY(!command.startWindow);
    QCOMPARE(command.exitCode, 1);
    QCOMPARE(command.out, QString());
    QCOMPARE(command.err, QStringLiteral("tallybird: el editor no cuenta archivos; --contar lo "
                                         "atiende «tallybird»:\npruebe «tallybird --contar "
                                         "archivo...».\n"));
  }

  // The program itself, as a terminal runs it: no display unless a case names one, and
  // `environment` ("NAME=value" each) added to what the test runs in.
  void theProgramShouldAnswerWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("err");
    const QStringList plain;
    QTest::newRow("version") << QStringList{"--version"} << plain << 0 << "Tallybird 4.0.13"
                             << "";
    QTest::newRow("help") << QStringList{"-h"} << plain << 0
                          << "Uso: tallybird [opciones] [archivo...]"
                          << "";
    // Every row gets hola and a line end as standard input. The last field is the name counted,
    // which is - for standard input whether or not it was named.
    QTest::newRow("count, the standard input named")
        << QStringList{"--contar", "-"} << plain << 0 << "4\t4\t0\t0\t1\t1\t-"
        << "";
    QTest::newRow("count, the standard input when no file is named")
        << QStringList{"--contar"} << plain << 0 << "4\t4\t0\t0\t1\t1\t-"
        << "";
    QTest::newRow("the window") << QStringList{} << plain << 1 << "" << kNoDesktop;
    // Here a display is named but no server answers, so the failure comes on connecting; the
    // answer must be the same as with no display at all.
    QTest::newRow("the window, on an X display nobody serves")
        << QStringList{} << QStringList{"DISPLAY=:54321"} << 1 << "" << kNoDesktop;
    QTest::newRow("the window, on a Wayland socket nobody serves")
        << QStringList{}
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=tallybird-sin-servidor"} << 1
        << "" << kNoDesktop;
    // The unreadable folder is reported first, then the lack of a desktop.
    QTest::newRow("the window, with a folder to load")
        << QStringList{"carpeta"} << plain << 1 << ""
        << "tallybird: no se puede leer «carpeta»; no se carga ningún archivo.\n" + kNoDesktop;
    QTest::newRow("an option that does not exist")
        << QStringList{"--nope"} << plain << 1 << "" << kUnknownNope;
    // There is no X display to connect to, so kUnknownNope alone in err shows that the arguments
    // are judged before Qt opens its platform.
    QTest::newRow("an option that does not exist, after Qt's")
        << QStringList{"-platform", "xcb", "--nope"} << plain << 1 << "" << kUnknownNope;
    QTest::newRow("an option that does not exist, Qt on the offscreen platform")
        << QStringList{"--nope"} << QStringList{"QT_QPA_PLATFORM=offscreen"} << 1 << ""
        << kUnknownNope;
  }
  void theProgramShouldAnswerWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QProcess program;
    program.setProcessEnvironment(environmentWithoutADisplay(environment));
    program.start(TALLYBIRD_PROGRAM, arguments);
    program.write("hola\r\n");
    // Ends the program's standard input; a count reading to the end would otherwise keep waiting.
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished());

    // Qt aborts a program when it can load no platform plugin; NormalExit rules such an abort out.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QTEST(program.exitCode(), "exitCode");
    // Help runs to many lines, so only the first is compared. The error output below is compared
    // whole, so a stray Qt warning would fail the row.
    QTEST(QString::fromUtf8(program.readAllStandardOutput()).section('\n', 0, 0), "firstLine");
    QTEST(QString::fromUtf8(program.readAllStandardError()), "err");
  }

  void anAnswerThatStandardOutputCannotTakeShouldBeReported_data() {
    QTest::addColumn<QString>("option");
    QTest::newRow("help") << "--help";
    QTest::newRow("version") << "--version";
  }
  void anAnswerThatStandardOutputCannotTakeShouldBeReported() {
    QFETCH(QString, option);
    QProcess program;
    program.setProcessEnvironment(environmentWithoutADisplay({}));
    // On Linux this device opens normally but fails every write as if the disk were full, so the
    // error appears only when the answer is written out.
    program.setStandardOutputFile("/dev/full");
    program.start(TALLYBIRD_PROGRAM, {option});
    QVERIFY(program.waitForFinished());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QString("tallybird: no se puede escribir en la salida estándar.\n"));
  }
};

// Makes a QCoreApplication, not a QApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
