// SPDX-License-Identifier: MIT
#include "toolkit/panel.h"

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

bool Panel::event(QEvent* event) {
  if (event->type() == QEvent::Paint) awaitPaint(false);
  return QWidget::event(event);
}

bool Panel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) awaitPaint(false);
  return QWidget::eventFilter(watched, event);
}

// The controls on the panel are watched too: opaque ones that cover it are painted in its
// place.
void Panel::awaitPaint(bool await) {
  if (await == awaitingPaint_) return;
  awaitingPaint_ = await;
  for (QWidget* control : findChildren<QWidget*>()) {
    if (await) {
      control->installEventFilter(this);
    } else {
      control->removeEventFilter(this);
    }
  }
}

}  // namespace tallybird::toolkit
