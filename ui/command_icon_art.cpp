// SPDX-License-Identifier: MIT
#include "ui/command_icon_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <map>
#include <utility>

namespace tallybird::ui {
namespace {

// Paints the toolbar's fallback icons with vector strokes and keeps the finished icons for the
// life of the process. drawnIcon looks up the drawing and ink in its map; when the entry is new,
// render sets up a scaled painter with a pen in that ink and calls the drawing once for each
// pixmap size. The drawings take their fill colour from that pen, so one pen colours the whole
// icon.
constexpr qreal kGrid = 24;           // units of the drawings, one unit a pixel at 24 x 24
constexpr qreal kStroke = 1.8;        // units
constexpr std::array kSizes{24, 48};  // px

QPixmap render(IconDrawing drawing, int size, QColor ink) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // At size 48 the factor is 48 / 24 = 2, so a stroke of 1.8 units comes out 3.6 pixels wide.
  painter.scale(size / kGrid, size / kGrid);
  painter.setPen(QPen(ink, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  drawing(painter);
  return pixmap;
}

}  // namespace

void drawNewWindow(QPainter& p) {
  p.drawRoundedRect(QRectF(2.5, 3.5, 14, 12), 1.5, 1.5);
  p.fillRect(QRectF(2.5, 3.5, 14, 3.5), p.pen().color());
  p.drawLine(QPointF(19, 14), QPointF(19, 22));
  p.drawLine(QPointF(15, 18), QPointF(23, 18));
}

void drawClear(QPainter& p) {
  p.save();
  p.translate(12, 11);
  p.rotate(-45);
  const QRectF body(-8, -4, 16, 8);
  p.drawRoundedRect(body, 1.5, 1.5);
  p.fillRect(QRectF(-8, -4, 6, 8), p.pen().color());
  // The turn and the shifted origin end here; the ground line below is given in plain grid units.
  p.restore();
  p.drawLine(QPointF(3, 21), QPointF(21, 21));
}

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

void drawInvert(QPainter& p) {
  const QRectF disc(3.5, 3.5, 17, 17);
  p.drawEllipse(disc);
  p.setBrush(p.pen().color());
  // QPainter counts sixteenths of a degree anticlockwise from three o'clock: 180 degrees from -90
  // run from six o'clock through three to twelve, the right half.
  p.drawPie(disc, -90 * 16, 180 * 16);
  p.setBrush(Qt::NoBrush);
}

void drawPrint(QPainter& p) {
  p.drawRect(QRectF(7, 2.5, 10, 5.5));
  p.drawRoundedRect(QRectF(2.5, 8, 19, 9), 1.5, 1.5);
  const QRectF sheet(7, 13.5, 10, 8);
  p.save();
  // Clear mode erases to transparent whatever the brush, so the body's lower edge does not run
  // across the sheet. The area reaches half a stroke, 0.9 units, beyond the sheet to take in its
  // outline.
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(sheet.adjusted(-kStroke / 2, -kStroke / 2, kStroke / 2, kStroke / 2), Qt::black);
  p.restore();
  p.drawRect(sheet);
  p.drawLine(QPointF(9.5, 16.5), QPointF(14.5, 16.5));
  p.drawLine(QPointF(9.5, 19), QPointF(14.5, 19));
  p.fillRect(QRectF(17.5, 10.5, 1.5, 1.5), p.pen().color());
}

// Every window's toolbar shows the same icons, so each is drawn once and shared.
QIcon drawnIcon(IconDrawing drawing, QColor ink) {
  static std::map<std::pair<IconDrawing, QRgb>, QIcon> drawn;
  // A new key inserts a null icon, which the test below detects; the reference makes the added
  // pixmaps stay in the map.
  QIcon& icon = drawn[{drawing, ink.rgba()}];
  if (icon.isNull()) {
    for (int size : kSizes) icon.addPixmap(render(drawing, size, ink));
  }
  return icon;
}

}  // namespace tallybird::ui
