// SPDX-License-Identifier: MIT
#include "toolkit/label.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/convert.h"

namespace tallybird::toolkit {

namespace {

// The handlers' number for a Qt button; 0 for a button they do not know.
int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

}  // namespace

// The caption is plain text and wraps at word boundaries inside the label's box, as a
// classic label's does. Screen readers read the caption as the name, unless the label is given
// one, and the tooltip as the description.
Label::Label(QWidget* parent, const QString& objectName)
    : QLabel(parent), Control(static_cast<QWidget&>(*this)) {
  setObjectName(objectName);
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setFocusPolicy(Qt::NoFocus);
  applyColours();
  applyGeometry();
}

std::u16string Label::caption() const { return toU16(text()); }

// The setters do nothing for the value the label already has: the counters are set again
// after every keystroke, mostly to what they show.
void Label::setCaption(std::u16string_view caption) {
  if (viewOf(caption) == text()) return;
  setText(toQString(caption));
  fitCaption();
}

void Label::shrinkCaptionToFit() {
  setWordWrap(false);
  QFont plain = font();
  plain.setStyleStrategy(QFont::PreferNoShaping);
  setFont(plain);
  fullPointSize_ = font().pointSizeF();
  fullMetrics_.emplace(font());
  fullPixelSize_ = QFontInfo(font()).pixelSize();
  fitCaption();
}

// A caption's width follows the font's pixel size, so one measurement at the full size tells
// the pixel size that fits. The font is drawn at a whole pixel size, which a point size may
// round up by half a pixel; the size taken leaves room for that, in quarter points so that
// few sizes are ever made.
void Label::fitCaption() {
  if (!fullMetrics_) return;
  constexpr double kStep = 0.25;  // points
  constexpr double kFloor = 0.6;  // of the full size
  const double width = fullMetrics_->horizontalAdvance(text());
  const double room = contentsRect().width();
  double points = fullPointSize_;
  if (width > room) {
    const double pixelsPerPoint = logicalDpiY() / 72.0;
    const double pixels = room * fullPixelSize_ / width - 0.5;
    const double fitting = std::floor(pixels / pixelsPerPoint / kStep) * kStep;
    points = std::max(fitting, std::ceil(fullPointSize_ * kFloor / kStep) * kStep);
  }
  if (points == font().pointSizeF()) return;
  QFont fitted = font();
  fitted.setPointSizeF(points);
  setFont(fitted);
}

std::u16string Label::toolTipText() const { return toU16(toolTip()); }

void Label::setToolTipText(std::u16string_view tip) {
  if (viewOf(tip) != toolTip()) setToolTip(toQString(tip));
}

void Label::setBackColor(Rgb colour) { setLook(colour, fore_, style_); }

void Label::setForeColor(Rgb colour) { setLook(back_, colour, style_); }

void Label::setBackStyle(BackStyle style) { setLook(back_, fore_, style); }

void Label::setLook(Rgb back, Rgb fore, BackStyle style) {
  if (back == back_ && fore == fore_ && style == style_) return;
  back_ = back;
  fore_ = fore;
  style_ = style;
  applyColours();
}

// A transparent label paints no background at all, so its container shows around the text.
void Label::applyColours() {
  setPaletteColours(*this, {{QPalette::Window, back_}, {QPalette::WindowText, fore_}});
  setAutoFillBackground(style_ == BackStyle::Opaque);
}

// Screen readers on Linux hear of a selection through the selection events, not through a
// change of state.
void Label::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  QAccessibleEvent event(this, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
  QAccessible::updateAccessibility(&event);
}

void Label::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  QAccessible::State changed;
  changed.checked = true;
  changed.pressed = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void Label::perform(Gesture gesture) {
  const int button = gesture == Gesture::RightClick ? kRightButton : kLeftButton;
  const QPointer<Label> alive(this);
  doubleClickPending_ = false;
  emit mouseDown(button);
  if (!alive) return;
  release(button, true);
  if (gesture != Gesture::DoubleClick || !alive) return;
  doubleClickPending_ = true;
  release(button, true);
}

void Label::mousePressEvent(QMouseEvent* event) {
  const int button = buttonNumber(event->button());
  if (button == 0) return;
  doubleClickPending_ = false;
  emit mouseDown(button);
}

// The label has the mouse from the press on, so the release comes here wherever it happens.
void Label::mouseReleaseEvent(QMouseEvent* event) {
  const int button = buttonNumber(event->button());
  if (button != 0) release(button, rect().contains(event->position().toPoint()));
}

void Label::release(int button, bool over) {
  const bool doubleClick = std::exchange(doubleClickPending_, false);
  const bool click = !doubleClick && (button == kLeftButton || button == kRightButton);
  // A handler may close the window that owns this label.
  const QPointer<Label> alive(this);
  if (doubleClick && over) {
    emit doubleClicked();
    if (!alive) return;
  }
  emit mouseUp(button);
  if (!alive) return;
  if (!over && (click || doubleClick)) {
    emit clickCancelled();
  } else if (over && click) {
    emit clicked();
  }
}

void Label::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  fitCaption();
}

void Label::paintEvent(QPaintEvent* event) {
  if (!kept_ || !isEnabled() || !kept_->draw(*this)) QLabel::paintEvent(event);
  if (!hasFocus()) return;
  constexpr int kMarkWidth = 2;  // px
  QPainter painter(this);
  painter.setPen(QPen(toQColor(fore_), kMarkWidth));
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

// Qt delivers the second press of a double click here instead of to mousePressEvent.
void Label::mouseDoubleClickEvent(QMouseEvent* event) {
  if (buttonNumber(event->button()) != 0) doubleClickPending_ = true;
}

}  // namespace tallybird::toolkit
