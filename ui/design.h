// SPDX-License-Identifier: MIT
// Helpers that give controls their design values: a label's whole look in one record, the
// stacking of siblings, and the system colours of the desktop.
#pragma once

#include <QFont>
#include <QPalette>
#include <initializer_list>
#include <string_view>

#include "core/editor_state.h"
#include "toolkit/fonts.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"

class QWidget;

namespace tallybird::ui {

inline constexpr toolkit::Rgb kWindowBack{20, 20, 20};  // the window's ground: its bars and panels

inline constexpr Qt::Alignment kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kRightMiddle = Qt::AlignRight | Qt::AlignVCenter;

// A font of the design: its family, size and weight (light 300 .. bold 700).
struct FontDesign {
  const char* family = "Segoe UI";
  double points = 12;  // pt
  int weight = toolkit::kRegular;
};

// How a label looks at creation; positions and sizes in twips.
struct LabelDesign {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  toolkit::Rgb back;
  toolkit::Rgb fore;
  FontDesign font;
  Qt::Alignment align = kLeftMiddle;
  toolkit::BackStyle style = toolkit::BackStyle::Opaque;
};

// One row of a design table: a label, its look, its caption and its tooltip.
struct DesignedLabel {
  toolkit::Label& label;
  LabelDesign design;
  std::u16string_view caption;
  std::u16string_view tip = {};
};

// The design font `font`, as the system can show it.
QFont designFont(const FontDesign& font);

// Gives each label of `rows` the look of its design, its caption and its tooltip.
void applyDesigns(std::initializer_list<DesignedLabel> rows);

// Gives a text box (borderless, wrapping, its vertical scroll bar always shown) its colours,
// "Segoe UI" 12 and no horizontal scroll bar.
void designTextBox(toolkit::TextBox& box, toolkit::Rgb back, toolkit::Rgb fore);

// Stacks siblings so that the first one lies above all the others, the last one below them.
void stackTopFirst(std::initializer_list<QWidget*> topFirst);

// The desktop's colour for `role` of an active button or window.
toolkit::Rgb systemColour(QPalette::ColorRole role);

}  // namespace tallybird::ui
