// SPDX-License-Identifier: MIT
#include "ui/app_icon.h"

#include <QDir>
#include <QGuiApplication>

namespace tallybird::ui {

// The resources hold one image per size, data/icons/tallybird-<size>.png. Reading them takes
// about a millisecond and a half, so they are read once and kept as the application's icon,
// which lives as long as any window.
QIcon programIcon() {
  if (QGuiApplication::windowIcon().isNull()) {
    QIcon icon;
    for (const QFileInfo& image : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
      icon.addFile(image.filePath());
    }
    QGuiApplication::setWindowIcon(icon);
  }
  return QGuiApplication::windowIcon();
}

}  // namespace tallybird::ui
