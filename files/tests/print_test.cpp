// SPDX-License-Identifier: MIT
// Prints through the real print system: the default printer must be the PDF queue that
// scripts/setup-print-queue.sh adds, whose PDFs are read back with poppler-utils.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <optional>

#include "core/global.h"
#include "files/print.h"
#include "test_support/files.h"
#include "toolkit/fonts.h"
#include "toolkit/message_box.h"

using namespace tallybird;
using testing::runTool;

namespace {

const QString kQueue = QStringLiteral("Tallybird-PDF");
const QString kDefaultOut = QStringLiteral("/var/spool/cups-pdf/tallybird");
constexpr int kPdfDeadlineMs = 40000;  // ms a job may take to come out as a PDF
constexpr double kPointsPerCm = 72 / 2.54;

QStringList pdfsIn(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// A word of the PDF and the top left of its box, in points from the top left of its sheet.
struct Word {
  QString text;
  int sheet = 0;
  double top = 0;
  double left = 0;
};

// The words of `pdf` in reading order, from pdftotext's bounding boxes.
std::vector<Word> wordsOf(const QString& pdf) {
  std::vector<Word> words;
  const std::optional<QByteArray> html = runTool("pdftotext", {"-bbox", pdf, "-"});
  if (!html) return words;
  static const QRegularExpression tag(
      R"re(<page |<word xMin="([^"]*)" yMin="([^"]*)" xMax="[^"]*" yMax="[^"]*">([^<]*)</word>)re");
  int sheet = 0;
  for (const auto& m : tag.globalMatch(QString::fromUtf8(*html))) {
    if (m.captured(0) == "<page ") {
      ++sheet;
      continue;
    }
    words.push_back({m.captured(3), sheet, m.captured(2).toDouble(), m.captured(1).toDouble()});
  }
  return words;
}

// The lines of the words: words of one sheet whose tops agree make one line.
struct Line {
  QString text;
  int sheet = 0;
  double top = 0;
};
std::vector<Line> linesOf(const std::vector<Word>& words) {
  std::vector<Line> lines;
  for (const Word& w : words) {
    if (!lines.empty() && lines.back().sheet == w.sheet && qAbs(lines.back().top - w.top) < 2) {
      lines.back().text += ' ' + w.text;
    } else {
      lines.push_back({w.text, w.sheet, w.top});
    }
  }
  return lines;
}

}  // namespace

class PrintTest : public QObject {
  Q_OBJECT

 private:
  QString out_;

  // Prints `text` as the program does and returns the PDF the queue made of it: a new one
  // that holds `marker`, as other programs may print on the queue meanwhile.
  QString printAndWait(std::u16string_view text, QWidget* owner, const QString& marker) {
    const QStringList before = pdfsIn(out_);
    files::ePrint(owner, text);
    const QDeadlineTimer deadline(kPdfDeadlineMs);
    while (!deadline.hasExpired()) {
      for (const QString& name : pdfsIn(out_)) {
        const QString path = QDir(out_).filePath(name);
        // A PDF still being written has no cross-reference table yet: pdfinfo fails on it.
        if (before.contains(name) || !runTool("pdfinfo", {path})) continue;
        const std::optional<QByteArray> words = runTool("pdftotext", {path, "-"});
        if (words && QString::fromUtf8(*words).contains(marker)) return path;
      }
      QTest::qWait(200);
    }
    return {};
  }

 private slots:
  void initTestCase() {
    for (const char* tool : {"pdftotext", "pdftoppm", "pdfinfo"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty()) {
        QSKIP(
            "poppler-utils is missing (pdftotext, pdftoppm, pdfinfo): run scripts/install-deps.sh");
      }
    }
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
      QSKIP(
          "no default printer: the CUPS scheduler is not running or has no default queue; "
          "run scripts/setup-print-queue.sh");
    }
    if (printer.printerName() != kQueue) {
      QSKIP(qPrintable("the default printer is " + printer.printerName() + ", not the PDF queue " +
                       kQueue + ": run scripts/setup-print-queue.sh"));
    }
    out_ = qEnvironmentVariable("TALLYBIRD_PRINT_OUT", kDefaultOut);
    if (!QFileInfo(out_).isDir()) {
      QSKIP(qPrintable("the PDF queue's folder " + out_ +
                       " is missing: run "
                       "scripts/setup-print-queue.sh"));
    }
  }

  void printedPageShouldHoldAnEmptyLineThenItsLinesUnwrappedInBlack() {
    // The dark scheme colours only the screen.
    mdlGlobal::darkMode = true;
    QWidget owner;
    QPalette dark = owner.palette();
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    owner.setPalette(dark);
    QApplication::setPalette(dark);

    QString wide;  // 120 characters: words a wrap would move to a line of their own
    for (int i = 0; i < 30; ++i) wide += QStringLiteral("w%1 ").arg(i, 2, 10, QLatin1Char('0'));
    wide.back() = '!';
    QCOMPARE(wide.size(), 120);
    QStringList lines = {QStringLiteral("Primera línea"), wide};
    for (int i = 1; i <= 70; ++i)
      lines << QStringLiteral("renglón%1").arg(i, 3, 10, QLatin1Char('0'));
    lines << QStringLiteral("adiós");
    toolkit::ScriptedMessages boxes;

    const QString pdf = printAndWait(lines.join("\r\n").toStdU16String(), &owner, lines[0]);
    mdlGlobal::darkMode = false;
    QApplication::setPalette(QPalette());
    if (pdf.isEmpty()) {
      QFAIL(qPrintable("no PDF came out in " + out_ + " within the deadline; see lpstat -t"));
    }
    QVERIFY(boxes.shown().empty());

    const std::vector<Line> printed = linesOf(wordsOf(pdf));
    QVERIFY(printed.size() >= 73);
    QCOMPARE(printed[0].text, lines[0]);
    // The wide line starts on one line, cut at the sheet's edge but never wrapped.
    QVERIFY2(wide.startsWith(printed[1].text) && printed[1].text.size() >= 40,
             qPrintable(printed[1].text));
    QCOMPARE(printed[2].text, lines[2]);
    std::size_t next = 2;
    for (int i = 2; i < lines.size(); ++i, ++next) {
      QVERIFY(next < printed.size());
      QCOMPARE(printed[next].text, lines[i]);
    }
    QCOMPARE(next, printed.size());
    QVERIFY2(printed.back().sheet >= 2, "72 lines should go on to a second sheet");

    // One line of 12 points, then the text: the first line sits a line below 0.5 cm.
    const double pitch = printed[2].top - printed[1].top;
    QVERIFY2(pitch > 12 && pitch < 20, qPrintable(QString::number(pitch)));
    const QPrinter printer(QPrinterInfo::defaultPrinter());
    const double printableTop = printer.pageLayout().paintRect(QPageLayout::Point).top();
    const double firstTop = printed[0].top - printableTop - 0.5 * kPointsPerCm;
    QVERIFY2(
        firstTop > 0.6 * pitch && firstTop < 1.6 * pitch,
        qPrintable(
            QStringLiteral("first line %1 pt below 0.5 cm, pitch %2 pt").arg(firstTop).arg(pitch)));
    const Line& topOfSheet2 =
        *std::find_if(printed.begin(), printed.end(), [](const Line& l) { return l.sheet == 2; });
    QVERIFY(qAbs(topOfSheet2.top - printed[0].top + pitch) < 2);

    // Black ink on white paper.
    const std::optional<QByteArray> png =
        runTool("pdftoppm", {"-r", "50", "-f", "1", "-l", "1", "-png", pdf});
    QVERIFY(png);
    const QImage sheet = QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!sheet.isNull());
    int darkest = 255;
    int inked = 0;
    for (int y = 0; y < sheet.height(); ++y) {
      for (int x = 0; x < sheet.width(); ++x) {
        const QColor c = sheet.pixelColor(x, y);
        const int value = qMax(c.red(), qMax(c.green(), c.blue()));
        darkest = qMin(darkest, value);
        if (value < 128) ++inked;
      }
    }
    QVERIFY2(darkest < 60, qPrintable(QString::number(darkest)));
    QVERIFY(inked > 200);
    QCOMPARE(sheet.pixelColor(0, 0), QColor(Qt::white));
  }

  void aTabShouldMoveOnToTheNextTabStopKeepingTheRestOfTheLine() {
    toolkit::ScriptedMessages boxes;
    const QString pdf =
        printAndWait(u"Nombre:\tJuan P\u00E9rez\r\n\tsangr\u00EDa\r\nuno\tdos\t\ttres", nullptr,
                     QStringLiteral("Nombre:"));
    QVERIFY2(!pdf.isEmpty(), "no PDF came out within the deadline; see lpstat -t");
    QVERIFY(boxes.shown().empty());

    const std::vector<Word> words = wordsOf(pdf);
    QStringList texts;
    for (const Word& w : words) texts << w.text;
    QCOMPARE(texts,
             QStringList({"Nombre:", "Juan", "P\u00E9rez", "sangr\u00EDa", "uno", "dos", "tres"}));
    // Tab stops every 8 blanks of the print font, in points from the left edge.
    const QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    const QFontMetricsF metrics(toolkit::designFont(QStringLiteral("Segoe UI"), 12), &printer);
    const double stop = 8 * metrics.horizontalAdvance(' ') * 72 / printer.resolution();
    const double left = words[0].left;
    const auto stopsFromLeft = [&](const Word& w) { return (w.left - left) / stop; };
    const auto nameStops = metrics.horizontalAdvance(QStringLiteral("Nombre:")) /
                           metrics.horizontalAdvance(QStringLiteral("        "));
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("dos")) * 72 / printer.resolution() < stop);
    const std::vector<std::pair<int, double>> expected = {
        {1, std::floor(nameStops) + 1}, {3, 1}, {5, 1}, {6, 3}};
    for (const auto& [index, stops] : expected) {
      QVERIFY2(qAbs(stopsFromLeft(words[index]) - stops) * stop < 1.5,
               qPrintable(words[index].text + " at " +
                          QString::number(stopsFromLeft(words[index])) + " stops"));
    }
  }
};

QTEST_MAIN(PrintTest)
#include "print_test.moc"
