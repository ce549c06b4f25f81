#include "files/print.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "ui/toolkit/convert.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/message_box.h"

namespace tallybird::files {
namespace {

constexpr double kTopCm = 0.5;       // cm below the top of the printable area
constexpr double kCmPerInch = 2.54;  // cm
constexpr double kFontPoints = 12;   // pt
constexpr int kLineFlags =
    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextDontClip;

const QString kQuestion = QStringLiteral(
    "La impresión aún puede cortar texto que supere los 90 caracteres por renglón, ¿quiere "
    "continuar?");
const QString kPrintFailed = QStringLiteral("No se pudo imprimir, intente de nuevo o más tarde.");

void showFailure(QWidget* owner) {
  toolkit::showMessage(owner, {kPrintFailed, toolkit::MsgIcon::Error, toolkit::MsgButtons::Ok});
}

// The lines of `text`: CR LF, a lone CR and a lone LF each end a line.
QStringList linesOf(std::u16string_view text) {
  QString all = toolkit::toQString(text);
  all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  all.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return all.split(QLatin1Char('\n'));
}

// Lays the lines out from the top position of each sheet down, one line height apart; false
// when the printer refuses a new sheet.
bool printLines(QPrinter& printer, QPainter& painter, const QStringList& lines) {
  painter.setPen(Qt::black);
  const QFont font = toolkit::designFont(QStringLiteral("Segoe UI"), kFontPoints);
  painter.setFont(font);
  const double lineHeight = QFontMetricsF(font, &printer).lineSpacing();
  const double top = kTopCm / kCmPerInch * printer.resolution();
  // The painter's origin is the top left of the printable area, whose size the device gives.
  const double bottom = printer.height();
  const double width = printer.width();

  double y = top;
  bool sheetEmpty = true;
  auto place = [&](const QString& line) {
    if (!sheetEmpty && y + lineHeight > bottom) {
      if (!printer.newPage()) return false;
      y = top;
    }
    if (!line.isEmpty()) painter.drawText(QRectF(0, y, width, lineHeight), kLineFlags, line);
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
      owner, {kQuestion, toolkit::MsgIcon::Question, toolkit::MsgButtons::YesNo});
  if (answer == toolkit::MsgAnswer::Yes) ePrint(owner, text);
}

void ePrint(QWidget* owner, std::u16string_view text) {
  const QPrinterInfo target = QPrinterInfo::defaultPrinter();
  if (target.isNull()) {
    showFailure(owner);
    return;
  }
  QPrinter printer(target, QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Tallybird"));
  QPainter painter;
  if (!painter.begin(&printer)) {
    showFailure(owner);
    return;
  }
  const bool printed = printLines(printer, painter, linesOf(text));
  if (!printed) showFailure(owner);
  // Ending the job releases what was printed, also after a failure.
  if (!painter.end() && printed) showFailure(owner);
}

}  // namespace tallybird::files
