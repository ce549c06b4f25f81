// SPDX-License-Identifier: MIT
#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace tallybird::toolkit {
namespace {

// Whether the system has `family`, asked of the font database once per family and process.
bool systemHas(const QString& family) {
  static QHash<QString, bool> known;
  auto found = known.constFind(family);
  if (found == known.constEnd()) found = known.insert(family, QFontDatabase::hasFamily(family));
  return *found;
}

}  // namespace

QFont designFont(const QString& family, double points, int weight) {
  QFont font =
      systemHas(family) ? QFont(family) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

}  // namespace tallybird::toolkit
