#include "ui/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <array>

namespace tallybird::ui {
namespace {

constexpr QColor kTile{0, 100, 220};
constexpr QColor kStroke{250, 250, 250};
constexpr int kEditorSize = 32;                               // px
constexpr std::array kProgramSizes{16, 24, 32, 48, 64, 256};  // px

// The tally mark at `size` x `size` pixels: a rounded tile, four upright strokes and a
// diagonal one across them.
QPixmap drawTally(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kTile);
  painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);

  QPen pen(kStroke, s * 0.08, Qt::SolidLine, Qt::RoundCap);
  painter.setPen(pen);
  for (int i = 0; i < 4; ++i) {
    const qreal x = s * (0.26 + 0.16 * i);
    painter.drawLine(QPointF(x, s * 0.24), QPointF(x, s * 0.76));
  }
  painter.drawLine(QPointF(s * 0.16, s * 0.66), QPointF(s * 0.84, s * 0.34));
  return pixmap;
}

}  // namespace

QIcon editorIcon() { return QIcon(drawTally(kEditorSize)); }

QIcon programIcon() {
  QIcon icon;
  for (int size : kProgramSizes) icon.addPixmap(drawTally(size));
  return icon;
}

}  // namespace tallybird::ui
