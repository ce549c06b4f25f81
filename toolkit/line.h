// SPDX-License-Identifier: MIT
// A straight line between two points of its container, in twips; the widget covers the
// points' bounding box and draws the line in it.
#pragma once

#include <QWidget>

#include "toolkit/rgb.h"

namespace tallybird::toolkit {

class Line : public QWidget {
  Q_OBJECT
 public:
  // `thickness` in pixels.
  Line(QWidget* parent, const QString& objectName, int thickness = 1);

  [[nodiscard]] int x1() const { return x1_; }
  [[nodiscard]] int y1() const { return y1_; }
  [[nodiscard]] int x2() const { return x2_; }
  [[nodiscard]] int y2() const { return y2_; }
  void setPoints(int x1, int y1, int x2, int y2);
  void setX2(int twips);
  void setY2(int twips);
  [[nodiscard]] Rgb borderColor() const { return colour_; }
  void setBorderColor(Rgb colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void fitBox();

  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int thickness_;
  Rgb colour_{0, 0, 0};
};

}  // namespace tallybird::toolkit
