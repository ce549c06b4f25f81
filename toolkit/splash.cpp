// SPDX-License-Identifier: MIT
// A form made a splash window: the desktop gives it neither a title bar nor a frame (under
// X11 and Wayland alike), so the form draws its own thin border, over its controls.
#include <QPainter>
#include <QWidget>

#include "toolkit/convert.h"
#include "toolkit/form.h"

namespace tallybird::toolkit {
namespace {

constexpr int kBorderWidth = 1;  // px

// A child covering the whole form that draws only the border and lets every click through.
class DrawnBorder : public QWidget {
 public:
  DrawnBorder(QWidget& form, Rgb colour) : QWidget(&form), colour_(toQColor(colour)) {
    setObjectName("border");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(form.rect());
    raise();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(colour_, kBorderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -kBorderWidth, -kBorderWidth));
  }

 private:
  QColor colour_;
};

}  // namespace

void Form::makeSplash(Rgb border) {
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  setFixedSize(size());
  new DrawnBorder(*this, border);
}

}  // namespace tallybird::toolkit
