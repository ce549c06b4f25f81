// SPDX-License-Identifier: MIT
#include "ui/qt_text_locale.h"

#include <QChar>
#include <QLocale>

namespace tallybird::ui {

// The separator is read once, when the instance is built, and the shared instance keeps it until
// the program ends.
QtTextLocale::QtTextLocale() : separator_(QLocale::system().groupSeparator().toStdU16String()) {}

char16_t QtTextLocale::upper(char16_t c) const { return QChar(c).toUpper().unicode(); }

const TextLocale& systemTextLocale() {
  static const QtTextLocale locale;
  return locale;
}

}  // namespace tallybird::ui
