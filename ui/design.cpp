// SPDX-License-Identifier: MIT
#include "ui/design.h"

#include <QApplication>
#include <QWidget>
#include <iterator>

#include "toolkit/convert.h"

namespace tallybird::ui {

// Carries design records over to live controls through their setters, and translates fonts,
// stacking order and palette colours on the way.
QFont designFont(const FontDesign& font) {
  return toolkit::designFont(font.family, font.points, font.weight);
}

void applyDesigns(std::initializer_list<DesignedLabel> rows) {
  // `label` is a reference inside the row, so the real control changes although the rows are
  // const.
  for (const auto& [label, design, caption, tip] : rows) {
    label.setBounds(design.left, design.top, design.width, design.height);
    label.setLook(design.back, design.fore, design.style);
    label.setFont(designFont(design.font));
    label.setAlignment(design.align);
    label.setCaption(caption);
    label.setToolTipText(tip);
  }
}

void designTextBox(toolkit::TextBox& box, toolkit::Rgb back, toolkit::Rgb fore) {
  box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box.setColours(back, fore);
  box.setFont(designFont(FontDesign{}));
}

void stackTopFirst(std::initializer_list<QWidget*> topFirst) {
  // raise() puts a widget above all its siblings, so the last call wins: for {a, b, c} the calls
  // go c, b, a, which leaves a on top.
  for (auto it = std::rbegin(topFirst); it != std::rend(topFirst); ++it) (*it)->raise();
}

toolkit::Rgb systemColour(QPalette::ColorRole role) {
  return toolkit::toRgb(QApplication::palette().color(QPalette::Active, role));
}

}  // namespace tallybird::ui
