// SPDX-License-Identifier: MIT
#include "toolkit/control.h"

#include <QWidget>
#include <string>

namespace tallybird::toolkit {

// Setters store exact twips first, then hand over to the virtual applyGeometry, which derives the
// widget's pixels from them. Sizes are checked before anything is stored, so a throw leaves both
// untouched.
int toPixels(int twips) {
  // Division truncates toward zero, so the half takes the sign of `twips`: 23 gives 30 / 15 = 2,
  // -23 gives -2.
  const int half = kTwipsPerPixel / 2;
  return (twips >= 0 ? twips + half : twips - half) / kTwipsPerPixel;
}

int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

void refuseNegativeSize(int twips, const char* what) {
  if (twips < 0) throw RefusedSize(std::string(what) + " below 0: " + std::to_string(twips));
}

void Control::setLeft(int twips) {
  // Moving keeps the size; QRect::setLeft would shift the edge and change the width.
  twips_.moveLeft(twips);
  applyGeometry();
}

void Control::setTop(int twips) {
  twips_.moveTop(twips);
  applyGeometry();
}

void Control::setWidth(int twips) {
  refuseNegativeSize(twips, "width");
  twips_.setWidth(twips);
  applyGeometry();
}

void Control::setHeight(int twips) {
  refuseNegativeSize(twips, "height");
  twips_.setHeight(twips);
  applyGeometry();
}

void Control::setBounds(int left, int top, int width, int height) {
  // Both checks precede the assignment, so a bad height cannot leave a new width behind.
  refuseNegativeSize(width, "width");
  refuseNegativeSize(height, "height");
  twips_ = QRect(left, top, width, height);
  applyGeometry();
}

// Edges are rounded rather than sizes, so controls that meet in twips meet in pixels too.
void Control::applyGeometry() {
  // Left 7 with width 16 spans pixels 0 to 2, so 2 wide, though 16 twips alone round to 1.
  const int x = toPixels(left());
  const int y = toPixels(top());
  self_.setGeometry(x, y, toPixels(left() + width()) - x, toPixels(top() + height()) - y);
}

}  // namespace tallybird::toolkit
