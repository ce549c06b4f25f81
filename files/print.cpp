// SPDX-License-Identifier: MIT
#include "files/print.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QTemporaryFile>
#include <cmath>

#include "files/print_job.h"
#include "files/texts.h"
#include "toolkit/convert.h"
#include "toolkit/fonts.h"
#include "toolkit/message_box.h"
#include "toolkit/texts.h"

namespace tallybird::files {
namespace {

constexpr double kTopCm = 0.5;       // cm below the top of the printable area
constexpr double kCmPerInch = 2.54;  // cm
constexpr double kFontPoints = 12;   // pt
constexpr int kTabStopBlanks = 8;    // blanks' widths from one tab stop to the next

void showFailure(QWidget* owner) {
  toolkit::showMessage(
      owner, {toolkit::tr(texts::kPrintFailed), toolkit::MsgIcon::Error, toolkit::MsgButtons::Ok});
}

// The lines of `text`: CR LF, a lone CR and a lone LF each end a line.
QStringList linesOf(std::u16string_view text) {
  QString all = toolkit::toQString(text);
  all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return all.split(QLatin1Char('\n'));
}

// Draws `line` at `top` from the left edge; a tab moves on to the next tab stop. Qt's own tab
// expansion is not used: on a high-resolution printer it drops the rest of the line.
void drawLine(QPainter& painter, const QFontMetricsF& metrics, double top, const QString& line) {
  const double tabStop = kTabStopBlanks * metrics.horizontalAdvance(QLatin1Char(' '));
  const double baseline = top + metrics.ascent();
  double x = 0;
  bool first = true;
  for (const QStringView piece : QStringView(line).split(QLatin1Char('\t'))) {
    if (!first) x = (std::floor(x / tabStop) + 1) * tabStop;
    first = false;
    const QString text = piece.toString();
    painter.drawText(QPointF(x, baseline), text);
    x += metrics.horizontalAdvance(text);
  }
}

// Lays the lines out from the top position of each sheet down, one line height apart; false
// when the printer refuses a new sheet.
bool printLines(QPrinter& printer, QPainter& painter, const QStringList& lines) {
  painter.setPen(Qt::black);
  const QFont font = toolkit::designFont(QStringLiteral("Segoe UI"), kFontPoints);
  painter.setFont(font);
  const QFontMetricsF metrics(font, &printer);
  const double lineHeight = metrics.lineSpacing();
  const double top = kTopCm / kCmPerInch * printer.resolution();
  // The painter's origin is the top left of the printable area, whose height the device gives.
  const double bottom = printer.height();

  double y = top;
  bool sheetEmpty = true;
  auto place = [&](const QString& line) {
    if (!sheetEmpty && y + lineHeight > bottom) {
      if (!printer.newPage()) return false;
      y = top;
    }
    if (!line.isEmpty()) drawLine(painter, metrics, y, line);
    sheetEmpty = false;
    y += lineHeight;
    return true;
  };

  if (!place(QString())) return false;
  for (const QString& line : lines) {
    if (!place(line)) return false;
  }
  return true;
}

}  // namespace

void confirmAndPrint(QWidget* owner, std::u16string_view text) {
  const toolkit::MsgAnswer answer = toolkit::showMessage(
      owner,
      {toolkit::tr(texts::kPrintQuestion), toolkit::MsgIcon::Question, toolkit::MsgButtons::YesNo});
  if (answer == toolkit::MsgAnswer::Yes) ePrint(owner, text);
}

void ePrint(QWidget* owner, std::u16string_view text) {
  const QPrinterInfo target = QPrinterInfo::defaultPrinter();
  QTemporaryFile job(QDir::tempPath() + QStringLiteral("/tallybird-print-XXXXXX"));
  if (target.isNull() || !job.open()) {
    showFailure(owner);
    return;
  }
  QPrinter printer(target, QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Tallybird"));
  // The job is laid out for the printer into a file, then handed over by sendJob: Qt's own
  // hand-over does not tell when the print system refuses the job.
  printer.setOutputFileName(job.fileName());
  QPainter painter;
  if (!painter.begin(&printer)) {
    showFailure(owner);
    return;
  }
  const bool printed = printLines(printer, painter, linesOf(text));
  // Ending the job releases what was printed, also after a failure.
  const bool sent =
      painter.end() && sendJob(target.printerName(), job.fileName(), printer.docName());
  if (!printed || !sent) showFailure(owner);
}

}  // namespace tallybird::files
