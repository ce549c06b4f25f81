// SPDX-License-Identifier: MIT
// Geometry in twips for our controls: positions relative to the container's client area,
// 15 twips to a logical pixel (Qt does the high-DPI scaling).
#pragma once

#include <QRect>
#include <stdexcept>

class QWidget;

namespace tallybird::toolkit {

inline constexpr int kTwipsPerPixel = 15;

// Pixels for a length in twips, rounded to the nearest pixel.
int toPixels(int twips);

// Twips for a length in pixels.
int toTwips(int pixels);

// Thrown when a width or a height below 0 is set; the control keeps its size.
class RefusedSize : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Throws RefusedSize when `twips` is below 0; `what` names the size in the message.
void refuseNegativeSize(int twips, const char* what);

// Mixin giving a widget Left, Top, Width and Height in twips. The exact twips last set are
// kept, so reading a value back gives what was set even where pixels round.
class Control {
 public:
  explicit Control(QWidget& self) : self_(self) {}
  virtual ~Control() = default;

  [[nodiscard]] int left() const { return twips_.x(); }
  [[nodiscard]] int top() const { return twips_.y(); }
  [[nodiscard]] int width() const { return twips_.width(); }
  [[nodiscard]] int height() const { return twips_.height(); }

  void setLeft(int twips);
  void setTop(int twips);
  // Throws RefusedSize for a negative width.
  void setWidth(int twips);
  // Throws RefusedSize for a negative height.
  void setHeight(int twips);
  // Sets all four at once; throws RefusedSize, changing nothing, for a negative size.
  void setBounds(int left, int top, int width, int height);

 protected:
  // Applies the twips to the widget in pixels; a control drawing outside its box overrides it.
  virtual void applyGeometry();
  QWidget& self() { return self_; }

 private:
  QWidget& self_;
  QRect twips_;
};

}  // namespace tallybird::toolkit
