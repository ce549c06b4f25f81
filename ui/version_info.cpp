// SPDX-License-Identifier: MIT
#include "ui/version_info.h"

#include "toolkit/texts.h"
#include "ui/texts.h"

namespace tallybird::ui {

QString versionNumber() {
  return QStringLiteral("%1.%2.%3")
      .arg(TALLYBIRD_VERSION_MAJOR)
      .arg(TALLYBIRD_VERSION_MINOR)
      .arg(TALLYBIRD_VERSION_REVISION);
}

QString aboutText() {
  // A single arg call fills all three markers in one pass, so a "%1" inside a name would not be
  // taken for a marker.
  return toolkit::tr(texts::kAboutText)
      .arg(QString::fromUtf8(kCompanyName), QString::fromUtf8(kProductName), versionNumber());
}

}  // namespace tallybird::ui
