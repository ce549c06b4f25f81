// The command line: what each kind of arguments answers, and the real program answering help
// and version with no display at all.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ui/command_line.h"

using namespace tallybird::ui;

Q_DECLARE_METATYPE(QtOptions)

namespace {

const QString kUnknownNope = QStringLiteral(
    "tallybird: opción desconocida: --nope\nPruebe «tallybird --help» para ver las opciones.\n");
const QString kVersion = QStringLiteral("Tallybird 4.0.13\n");

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT
 private:
  QTemporaryDir dir_;
  QString startDir_;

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
    QTest::newRow("version after Qt's options")
        << QStringList{"-platform", "offscreen", "-reverse", "--version"} << present << false << 0
        << kVersion << none << QStringList{};
    QTest::newRow("one file") << QStringList{"a.txt"} << removed << true << 0 << none << none
                              << QStringList{"a.txt"};
    QTest::newRow("several files, in the order given")
        << QStringList{"b.txt", "a.txt", "b.txt"} << removed << true << 0 << none << none
        << QStringList{"b.txt", "a.txt", "b.txt"};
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
    QTest::newRow("an option that does not exist, left to Qt before it starts")
        << QStringList{"--nope"} << present << true << 0 << none << none << QStringList{};
  }
  void readCommandLineShouldAnswerEachKindOfArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QtOptions, qt);
    QFETCH(QStringList, files);
    QStringList absolute;
    for (const QString& name : files) absolute << dir_.filePath(name);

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
    QTest::newRow("an option that does not exist, once Qt took its own out")
        << QStringList{"-platform", "offscreen", "--nope"} << "" << 1 << "" << kUnknownNope;
    QTest::newRow("an option that does not exist, Qt on the offscreen platform")
        << QStringList{"--nope"} << "offscreen" << 1 << "" << kUnknownNope;
  }
  void theProgramShouldAnswerWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(name);
    }
    if (!platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("XDG_RUNTIME_DIR", dir_.path());  // keeps Qt's warning about it quiet
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(TALLYBIRD_PROGRAM, arguments);
    QVERIFY(program.waitForFinished());

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QTEST(program.exitCode(), "exitCode");
    QTEST(QString::fromUtf8(program.readAllStandardOutput()).section('\n', 0, 0), "firstLine");
    QTEST(QString::fromUtf8(program.readAllStandardError()), "err");
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
