// SPDX-License-Identifier: MIT
#include "toolkit/form.h"

#include <QEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "toolkit/accessibility.h"
#include "toolkit/control.h"
#include "toolkit/convert.h"

namespace tallybird::toolkit {
namespace {

// `pixels` in twips.
QRect twipsOf(const QRect& pixels) {
  return {toTwips(pixels.x()), toTwips(pixels.y()), toTwips(pixels.width()),
          toTwips(pixels.height())};
}

// Where a part of length `part` starts when centred in `whole` from `start`: half of one less
// half of the other, rounded only after the subtraction.
int centredStart(int start, int whole, int part) {
  return start + static_cast<int>(std::lrint(whole / 2.0 - part / 2.0));
}

// `start` moved as little as it takes for `part` to lie in [low, low + room); at `low` when it
// cannot.
int keptInside(int start, int part, int low, int room) {
  return std::max(low, std::min(start, low + room - part));
}

}  // namespace

Form::Form(const QString& objectName, QWidget* parent) : QWidget(parent, Qt::Window) {
  installAccessibility();  // before the form's controls are made
  setObjectName(objectName);
  setAutoFillBackground(true);
  setBackColor(back_);
}

int Form::left() const { return toTwips(frameGeometry().x()); }
int Form::top() const { return toTwips(frameGeometry().y()); }
int Form::width() const { return toTwips(frameGeometry().width()); }
int Form::height() const { return toTwips(frameGeometry().height()); }

// A window's position is that of its frame.
void Form::setLeft(int twips) {
  centreWhenFramed_ = false;
  move(toPixels(twips), pos().y());
}

void Form::setTop(int twips) {
  centreWhenFramed_ = false;
  move(pos().x(), toPixels(twips));
}

// The frame keeps its thickness; the client area takes the rest of the new outer width.
void Form::setWidth(int twips) {
  refuseNegativeSize(twips, "width");
  const int frame = frameGeometry().width() - QWidget::width();
  resize(std::max(0, toPixels(twips) - frame), QWidget::height());
}

void Form::setHeight(int twips) {
  refuseNegativeSize(twips, "height");
  const int frame = frameGeometry().height() - QWidget::height();
  resize(QWidget::width(), std::max(0, toPixels(twips) - frame));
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

void Form::fitToWorkArea() {
  const QRect area = twipsOf(screen()->availableGeometry());
  if (width() > area.width()) setWidth(area.width());
  if (height() > area.height()) setHeight(area.height());
}

void Form::centreOnScreen() {
  const QRect whole = twipsOf(screen()->geometry());
  const QRect area = twipsOf(screen()->availableGeometry());
  setLeft(keptInside(centredStart(whole.left(), whole.width(), width()), width(), area.left(),
                     area.width()));
  setTop(keptInside(centredStart(whole.top(), whole.height(), height()), height(), area.top(),
                    area.height()));
  centreWhenFramed_ = frameGeometry() == geometry();
}

// Under a window manager the frame comes with the first placement after the window is mapped;
// the offscreen platform knows it when the window is first shown, before anything is drawn.
void Form::centreOnceFramed() {
  if (!centreWhenFramed_ || frameGeometry() == geometry()) return;
  centreWhenFramed_ = false;
  fitToWorkArea();
  centreOnScreen();
}

// Qt sends the first resize event when the window is first shown.
void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  centreOnceFramed();
  emit resized();
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  centreOnceFramed();
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  centreOnceFramed();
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
