// SPDX-License-Identifier: MIT
#include "toolkit/panel.h"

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

}  // namespace tallybird::toolkit
