#include "ui/toolkit/form.h"

#include <QEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "ui/toolkit/control.h"
#include "ui/toolkit/convert.h"

namespace tallybird::toolkit {

Form::Form(const QString& objectName, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(objectName);
  setAutoFillBackground(true);
  setBackColor(back_);
}

int Form::left() const { return toTwips(frameGeometry().x()); }
int Form::top() const { return toTwips(frameGeometry().y()); }
int Form::width() const { return toTwips(frameGeometry().width()); }
int Form::height() const { return toTwips(frameGeometry().height()); }

// A window's position is that of its frame.
void Form::setLeft(int twips) { move(toPixels(twips), pos().y()); }

void Form::setTop(int twips) { move(pos().x(), toPixels(twips)); }

// The frame keeps its thickness; the client area takes the rest of the new outer width.
void Form::setWidth(int twips) {
  refuseNegativeSize(twips, "width");
  const int frame = frameGeometry().width() - QWidget::width();
  resize(std::max(0, toPixels(twips) - frame), QWidget::height());
}

int Form::scaleWidth() const { return toTwips(QWidget::width()); }
int Form::scaleHeight() const { return toTwips(QWidget::height()); }

void Form::setClientSize(int widthTwips, int heightTwips) {
  refuseNegativeSize(widthTwips, "width");
  refuseNegativeSize(heightTwips, "height");
  resize(toPixels(widthTwips), toPixels(heightTwips));
}

WindowState Form::windowState() const {
  const Qt::WindowStates state = QWidget::windowState();
  if (state & Qt::WindowMinimized) return WindowState::Minimized;
  if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return WindowState::Maximized;
  return WindowState::Normal;
}

// Qt takes "[*]" in a title as the place of the modified mark and shows "[*][*]" as "[*]".
void Form::setCaption(std::u16string_view caption) {
  caption_ = caption;
  QString title = toQString(caption);
  title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  setWindowTitle(title);
}

void Form::setBackColor(Rgb colour) {
  back_ = colour;
  setPaletteColour(*this, QPalette::Window, colour);
}

int Form::screenWidth() const { return toTwips(screen()->geometry().width()); }
int Form::screenHeight() const { return toTwips(screen()->geometry().height()); }

// Qt sends the first resize event when the window is first shown.
void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit resized();
}

// Restoring from minimised usually keeps the size, so no resize event tells of it.
void Form::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  const bool wasMinimized = change->oldState() & Qt::WindowMinimized;
  if (wasMinimized && !(QWidget::windowState() & Qt::WindowMinimized)) emit resized();
}

}  // namespace tallybird::toolkit
