#include "ui/command_icon_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <array>

#include "ui/commands.h"

namespace tallybird::ui {
namespace {

constexpr qreal kGrid = 24;           // units of the drawings, one unit a pixel at 24 x 24
constexpr qreal kStroke = 1.8;        // units
constexpr std::array kSizes{24, 48};  // px

using Drawing = void (*)(QPainter&);

// A window with a title bar, and a plus sign at its lower right corner.
void drawNewWindow(QPainter& p) {
  p.drawRoundedRect(QRectF(2.5, 3.5, 14, 12), 1.5, 1.5);
  p.fillRect(QRectF(2.5, 3.5, 14, 3.5), p.pen().color());
  p.drawLine(QPointF(19, 14), QPointF(19, 22));
  p.drawLine(QPointF(15, 18), QPointF(23, 18));
}

// An eraser lying aslant on a line, its rubber end filled.
void drawClear(QPainter& p) {
  p.save();
  p.translate(12, 11);
  p.rotate(-45);
  const QRectF body(-8, -4, 16, 8);
  p.drawRoundedRect(body, 1.5, 1.5);
  p.fillRect(QRectF(-8, -4, 6, 8), p.pen().color());
  p.restore();
  p.drawLine(QPointF(3, 21), QPointF(21, 21));
}

// A diskette: a square case with a cut corner, the shutter and the label.
void drawSave(QPainter& p) {
  QPainterPath body;
  body.moveTo(3, 3);
  body.lineTo(17, 3);
  body.lineTo(21, 7);
  body.lineTo(21, 21);
  body.lineTo(3, 21);
  body.closeSubpath();
  p.drawPath(body);
  p.fillRect(QRectF(7, 3, 8, 6), p.pen().color());
  p.drawRect(QRectF(7, 13.5, 10, 7.5));
}

// A circle, its right half filled: light and dark swapping sides.
void drawInvert(QPainter& p) {
  const QRectF disc(3.5, 3.5, 17, 17);
  p.drawEllipse(disc);
  p.setBrush(p.pen().color());
  p.drawPie(disc, -90 * 16, 180 * 16);
  p.setBrush(Qt::NoBrush);
}

// A printer: the sheet going in on top, the body, and the printed sheet coming out below.
void drawPrint(QPainter& p) {
  p.drawRect(QRectF(7, 2.5, 10, 5.5));
  p.drawRoundedRect(QRectF(2.5, 8, 19, 9), 1.5, 1.5);
  const QRectF sheet(7, 13.5, 10, 8);
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(sheet.adjusted(-kStroke / 2, -kStroke / 2, kStroke / 2, kStroke / 2), Qt::black);
  p.restore();
  p.drawRect(sheet);
  p.drawLine(QPointF(9.5, 16.5), QPointF(14.5, 16.5));
  p.drawLine(QPointF(9.5, 19), QPointF(14.5, 19));
  p.fillRect(QRectF(17.5, 10.5, 1.5, 1.5), p.pen().color());
}

// What a symbol button means, once for the theme and once for our drawing.
struct CommandArt {
  int button;
  const char* themeName;  // freedesktop icon naming
  Drawing drawing;
};

constexpr std::array kCommandArt{
    CommandArt{kNewWindowButton, "window-new", drawNewWindow},
    CommandArt{kClearButton, "edit-clear", drawClear},
    CommandArt{kSaveButton, "document-save", drawSave},
    CommandArt{kColourButton, "color-management", drawInvert},
    CommandArt{kPrintButton, "document-print", drawPrint},
};

// The art of button `index`; null for the buttons that keep their text caption.
const CommandArt* artFor(int index) {
  const auto* found = std::find_if(kCommandArt.begin(), kCommandArt.end(),
                                   [index](const CommandArt& art) { return art.button == index; });
  return found == kCommandArt.end() ? nullptr : found;
}

QPixmap render(Drawing drawing, int size, QColor ink) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kGrid, size / kGrid);
  painter.setPen(QPen(ink, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  drawing(painter);
  return pixmap;
}

}  // namespace

const char* commandThemeName(int index) {
  const CommandArt* art = artFor(index);
  return art == nullptr ? nullptr : art->themeName;
}

QIcon drawnCommandIcon(int index, QColor ink) {
  const CommandArt* art = artFor(index);
  if (art == nullptr) return {};
  QIcon icon;
  for (int size : kSizes) icon.addPixmap(render(art->drawing, size, ink));
  return icon;
}

}  // namespace tallybird::ui
