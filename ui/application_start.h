// SPDX-License-Identifier: MIT
// Starting Qt's application object, which needs a window system.
#pragma once

#include <QApplication>
#include <memory>

namespace tallybird::ui {

// The application object on the window system Qt picks. When Qt can reach none, says so in
// one line on standard error, with what works without one, and ends the process with status
// 1, instead of Qt's own messages and abort; what Qt said while starting is shown otherwise.
[[nodiscard]] std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

}  // namespace tallybird::ui
