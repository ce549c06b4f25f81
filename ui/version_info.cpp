// SPDX-License-Identifier: MIT
#include "ui/version_info.h"

namespace tallybird::ui {

QString versionNumber() {
  return QStringLiteral("%1.%2.%3")
      .arg(TALLYBIRD_VERSION_MAJOR)
      .arg(TALLYBIRD_VERSION_MINOR)
      .arg(TALLYBIRD_VERSION_REVISION);
}

QString aboutText() {
  // A single arg call fills all three places in one pass, so a "%1" inside a value would not be
  // replaced again.
  return QStringLiteral("%1\r\n%2: Versión %3")
      .arg(QString::fromUtf8(kCompanyName), QString::fromUtf8(kProductName), versionNumber());
}

}  // namespace tallybird::ui
