/*
 * Builds a font from a family, point size and weight, taking the system's general font where the
 * family is missing; size and weight apply either way.
 */
#include "ui/toolkit/fonts.h"

#include <QFontDatabase>

namespace tallybird::toolkit {

QFont designFont(const QString& family, double points, int weight) {
  QFont font = QFontDatabase::hasFamily(family)
                   ? QFont(family)
                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

}  // namespace tallybird::toolkit
