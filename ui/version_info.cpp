#include "ui/version_info.h"

namespace tallybird::ui {

QString aboutText() {
  return QStringLiteral("%1\r\n%2: Versión %3.%4.%5")
      .arg(QString::fromUtf8(kCompanyName), QString::fromUtf8(kProductName))
      .arg(TALLYBIRD_VERSION_MAJOR)
      .arg(TALLYBIRD_VERSION_MINOR)
      .arg(TALLYBIRD_VERSION_REVISION);
}

}  // namespace tallybird::ui
