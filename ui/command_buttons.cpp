// SPDX-License-Identifier: MIT
#include "ui/command_buttons.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>

#include "toolkit/texts.h"
#include "ui/command_icon_art.h"

namespace tallybird::ui {
namespace {

// Below this mean lightness (0 black .. 1 white) an icon is taken as drawn for a light ground.
constexpr float kDarkIcon = 0.35F;

// The lightness of `image`'s pixels, each weighted by its opacity.
float meanLightness(const QImage& image) {
  double weighted = 0;
  double opacity = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      weighted += colour.alphaF() * colour.lightnessF();
      opacity += colour.alphaF();
    }
  }
  return opacity > 0 ? static_cast<float>(weighted / opacity) : 1.0F;
}

// `pixmap` itself, or, when it is dark, with every pixel's lightness turned over: dark lines
// become light ones and keep their hue, shape and inner detail.
QPixmap readableOnDark(const QPixmap& pixmap) {
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  if (meanLightness(image) >= kDarkIcon) return pixmap;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = image.pixelColor(x, y);
      float hue = 0;
      float saturation = 0;
      float lightness = 0;
      float alpha = 0;
      colour.getHslF(&hue, &saturation, &lightness, &alpha);
      image.setPixelColor(x, y, QColor::fromHslF(hue, saturation, 1.0F - lightness, alpha));
    }
  }
  QPixmap lightened = QPixmap::fromImage(image);
  lightened.setDevicePixelRatio(pixmap.devicePixelRatio());
  return lightened;
}

// readableOnDark of `pixmap`, worked out once per pixmap: every window shows the same icons.
// A pixmap's cache key changes with its content, so a changed theme icon is worked out again.
QPixmap readableOnDarkOnce(const QPixmap& pixmap) {
  static QHash<qint64, QPixmap> readable;
  auto found = readable.constFind(pixmap.cacheKey());
  if (found == readable.constEnd()) {
    found = readable.insert(pixmap.cacheKey(), readableOnDark(pixmap));
  }
  return *found;
}

}  // namespace

QIcon commandIcon(const Command& command, QColor ink) {
  if (!command.icon) return {};
  const QString name = QString::fromLatin1(command.icon->themeName);
  if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
  return drawnIcon(command.icon->drawing, ink);
}

void showCommandIcon(toolkit::Label& button, const QIcon& icon) {
  const QSize size(kCommandIconSize, kCommandIconSize);
  button.setPixmap(readableOnDarkOnce(icon.pixmap(size, button.devicePixelRatioF())));
}

void setCommandTip(toolkit::Label& button, const char* tip) {
  button.setToolTipText(toolkit::tr(tip).toStdU16String());
  button.setAccessibleName(button.toolTip().trimmed());
}

}  // namespace tallybird::ui
