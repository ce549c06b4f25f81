// SPDX-License-Identifier: MIT
#include "ui/program_end.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tallybird::ui {
namespace {

ProgramEnd& handler() {
  static ProgramEnd current = [] { QCoreApplication::exit(0); };
  return current;
}

// Every window vanishes and none of its timers ticks again, so no pending recount, auto-save
// or splash step runs while the event loop winds down.
void stillEveryWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    for (QTimer* timer : window->findChildren<QTimer*>()) timer->stop();
    window->hide();
  }
}

}  // namespace

void endProgram() {
  stillEveryWindow();
  handler()();
}

ProgramEnd setProgramEnd(ProgramEnd replacement) {
  return std::exchange(handler(), std::move(replacement));
}

}  // namespace tallybird::ui
