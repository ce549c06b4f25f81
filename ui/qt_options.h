// SPDX-License-Identifier: MIT
// The options every Qt program takes on its command line, known before Qt starts, so that the
// program can tell them from options it does not have.
#pragma once

#include <QString>

class QCommandLineParser;

namespace tallybird::ui {

// Adds Qt's own options to `parser`, hidden from its help, each taking a value where Qt's does.
void addQtOptions(QCommandLineParser& parser);

// Whether `name` (without its dashes) is one of Qt's options that takes a value.
[[nodiscard]] bool isQtOptionWithValue(const QString& name);

}  // namespace tallybird::ui
