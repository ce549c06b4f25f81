// SPDX-License-Identifier: MIT
#include "toolkit/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tallybird::toolkit {

// Only the application name is set: the display name follows it, and an explicit display name
// would make some desktops append " — Tallybird" to every window title.
void setUpApplication(QApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_es"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  QApplication::setApplicationName(QStringLiteral("Tallybird"));
  QGuiApplication::setDesktopFileName(QStringLiteral(TALLYBIRD_APP_ID));
  // Set once and for all: neither Qt's -reverse option nor a right-to-left translation
  // mirrors the windows.
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace tallybird::toolkit
