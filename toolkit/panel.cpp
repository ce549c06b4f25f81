// SPDX-License-Identifier: MIT
#include "toolkit/panel.h"

#include <QAccessible>
#include <QEvent>
#include <QPalette>

#include "toolkit/convert.h"

namespace tallybird::toolkit {

Panel::Panel(QWidget* parent, const QString& objectName)
    : QWidget(parent), Control(static_cast<QWidget&>(*this)) {
  setObjectName(objectName);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  setBackColor(back_);
  applyGeometry();
}

void Panel::setBackColor(Rgb colour) {
  back_ = colour;
  setPaletteColour(*this, QPalette::Window, colour);
}

void Panel::setToolTipText(std::u16string_view tip) { setToolTip(toQString(tip)); }

// Qt marks the panel's box for painting when it hides, unless the panel takes no updates.
void Panel::setVisible(bool visible) {
  const bool hiding = !visible && !isHidden();
  if (visible && isHidden()) awaitPaint(true);
  if (hiding && awaitingPaint_ && updatesEnabled()) {
    awaitPaint(false);
    setUpdatesEnabled(false);
    QWidget::setVisible(false);
    setUpdatesEnabled(true);
    return;
  }
  if (hiding) awaitPaint(false);
  QWidget::setVisible(visible);
}

// Undrawn, the panel fills nothing and its paints (and its controls') are dropped.
void Panel::setDrawn(bool drawn) {
  if (drawn == drawn_) return;
  drawn_ = drawn;
  setAttribute(Qt::WA_TransparentForMouseEvents, !drawn);
  setAutoFillBackground(drawn);  // marks the box for painting
  watchControls();
  // Readers hear the panel and its controls come and go as when it is shown and hidden.
  const QAccessible::Event type = drawn ? QAccessible::ObjectShow : QAccessible::ObjectHide;
  QAccessibleEvent panelEvent(this, type);
  QAccessible::updateAccessibility(&panelEvent);
  for (QWidget* control : findChildren<QWidget*>()) {
    QAccessibleEvent controlEvent(control, type);
    QAccessible::updateAccessibility(&controlEvent);
  }
}

bool Panel::event(QEvent* event) {
  if (event->type() == QEvent::Paint) {
    if (!drawn_) return true;
    awaitPaint(false);
  }
  return QWidget::event(event);
}

bool Panel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    if (!drawn_) return true;
    awaitPaint(false);
  }
  return QWidget::eventFilter(watched, event);
}

void Panel::awaitPaint(bool await) {
  if (await == awaitingPaint_) return;
  awaitingPaint_ = await;
  watchControls();
}

// The controls on the panel are watched too: opaque ones that cover it are painted in its
// place.
void Panel::watchControls() {
  const bool watch = awaitingPaint_ || !drawn_;
  if (watch == watching_) return;
  watching_ = watch;
  for (QWidget* control : findChildren<QWidget*>()) {
    if (watch) {
      control->installEventFilter(this);
    } else {
      control->removeEventFilter(this);
    }
  }
}

}  // namespace tallybird::toolkit
