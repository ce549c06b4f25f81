// SPDX-License-Identifier: MIT
#include "toolkit/line.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstdlib>

#include "toolkit/control.h"
#include "toolkit/convert.h"

namespace tallybird::toolkit {

// The line only draws; clicks go to whatever lies under it.
Line::Line(QWidget* parent, const QString& objectName, int thickness)
    : QWidget(parent), thickness_(std::max(1, thickness)) {
  setObjectName(objectName);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  fitBox();
}

void Line::setPoints(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  fitBox();
}

void Line::setX2(int twips) { setPoints(x1_, y1_, twips, y2_); }

void Line::setY2(int twips) { setPoints(x1_, y1_, x2_, twips); }

void Line::setBorderColor(Rgb colour) {
  colour_ = colour;
  update();
}

// The box reaches (thickness - 1) / 2 pixels before the first point and the rest after the
// last, so a line of any thickness is drawn whole inside it.
void Line::fitBox() {
  const int before = (thickness_ - 1) / 2;
  const int left = std::min(toPixels(x1_), toPixels(x2_)) - before;
  const int top = std::min(toPixels(y1_), toPixels(y2_)) - before;
  const int width = std::abs(toPixels(x2_) - toPixels(x1_)) + thickness_;
  const int height = std::abs(toPixels(y2_) - toPixels(y1_)) + thickness_;
  setGeometry(left, top, width, height);
  update();
}

void Line::paintEvent(QPaintEvent* /*event*/) {
  const QPoint origin = pos();
  const QPoint from = QPoint(toPixels(x1_), toPixels(y1_)) - origin;
  const QPoint to = QPoint(toPixels(x2_), toPixels(y2_)) - origin;
  QPainter painter(this);
  if (thickness_ == 1) {
    painter.setPen(QPen(toQColor(colour_), 0));
  } else {
    painter.setPen(QPen(toQColor(colour_), thickness_, Qt::SolidLine, Qt::SquareCap));
  }
  painter.drawLine(from, to);
}

}  // namespace tallybird::toolkit
