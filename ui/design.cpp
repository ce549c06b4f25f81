#include "ui/design.h"

#include <QApplication>
#include <QFrame>
#include <QWidget>
#include <cmath>
#include <iterator>

#include "ui/toolkit/fonts.h"

namespace tallybird::ui {

void applyDesign(toolkit::Label& label, const LabelDesign& design, std::u16string_view caption,
                 std::u16string_view tip) {
  label.setBounds(design.left, design.top, design.width, design.height);
  label.setBackColor(design.back);
  label.setForeColor(design.fore);
  label.setBackStyle(design.style);
  label.setFont(design.font);
  label.setAlignment(design.align);
  label.setCaption(caption);
  label.setToolTipText(tip);
}

void designTextBox(toolkit::TextBox& box, Rgb back, Rgb fore) {
  box.setFrameShape(QFrame::NoFrame);
  box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  box.setBackColor(back);
  box.setForeColor(fore);
  box.setFont(toolkit::designFont("Segoe UI", 12));
}

void stackTopFirst(std::initializer_list<QWidget*> topFirst) {
  for (auto it = std::rbegin(topFirst); it != std::rend(topFirst); ++it) (*it)->raise();
}

int centredStart(int whole, int part) {
  return static_cast<int>(std::lrint(whole / 2.0 - part / 2.0));
}

Rgb systemColour(QPalette::ColorRole role) {
  const QColor colour = QApplication::palette().color(QPalette::Active, role);
  return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue())};
}

}  // namespace tallybird::ui
