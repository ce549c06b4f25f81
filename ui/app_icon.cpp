#include "ui/app_icon.h"

#include <QDir>

namespace tallybird::ui {

// The resources hold one image per size, data/icons/tallybird-<size>.png; each takes its size
// from its file.
QIcon programIcon() {
  QIcon icon;
  for (const QFileInfo& image : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
    icon.addFile(image.filePath());
  }
  return icon;
}

}  // namespace tallybird::ui
