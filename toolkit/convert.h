// SPDX-License-Identifier: MIT
// Conversions between the layer's value types (UTF-16 texts, Rgb) and Qt's.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <initializer_list>
#include <string>
#include <string_view>

#include "toolkit/rgb.h"

namespace tallybird::toolkit {

// `text` as a Qt view of the same units, without a copy.
inline QStringView viewOf(std::u16string_view text) {
  return {text.data(), static_cast<qsizetype>(text.size())};
}

// The same 16-bit units as a QString; nothing is dropped or reinterpreted (no BOM handling).
inline QString toQString(std::u16string_view text) { return viewOf(text).toString(); }

// The 16-bit units of `text`.
inline std::u16string toU16(const QString& text) { return text.toStdU16String(); }

// The 16-bit units of `text` without a copy; valid as long as `text` is.
inline std::u16string_view unitsOf(QStringView text) {
  return {text.utf16(), static_cast<std::size_t>(text.size())};
}

// The opaque Qt colour of `colour`.
inline QColor toQColor(Rgb colour) { return {colour.r, colour.g, colour.b}; }

// The red, green and blue of `colour`; its alpha is dropped.
inline Rgb toRgb(const QColor& colour) {
  return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue())};
}

// One colour of a palette.
struct PaletteColour {
  QPalette::ColorRole role;
  Rgb colour;
};

// Sets each role of `colours` in `widget`'s palette, in one new palette, and repaints it; a
// palette that holds every one of those colours already, set for every colour group, is left
// as it is.
inline void setPaletteColours(QWidget& widget, std::initializer_list<PaletteColour> colours) {
  QPalette palette = widget.palette();
  bool held = true;
  for (const auto& [role, colour] : colours) {
    const QColor wanted = toQColor(colour);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      held = held && palette.isBrushSet(group, role) && palette.color(group, role) == wanted;
    }
    palette.setColor(role, wanted);
  }
  if (held) return;
  widget.setPalette(palette);
  widget.update();
}

// Sets `role` of `widget`'s palette to `colour`, as setPaletteColours does.
inline void setPaletteColour(QWidget& widget, QPalette::ColorRole role, Rgb colour) {
  setPaletteColours(widget, {{role, colour}});
}

}  // namespace tallybird::toolkit
