#include "ui/program_end.h"

#include <QCoreApplication>
#include <utility>

namespace tallybird::ui {
namespace {

ProgramEnd& handler() {
  static ProgramEnd current = [] { QCoreApplication::exit(0); };
  return current;
}

}  // namespace

void endProgram() { handler()(); }

ProgramEnd setProgramEnd(ProgramEnd replacement) {
  return std::exchange(handler(), std::move(replacement));
}

}  // namespace tallybird::ui
