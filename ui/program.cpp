// SPDX-License-Identifier: MIT
#include "ui/program.h"

#include <QApplication>

#include "toolkit/application.h"
#include "ui/command_line.h"
#include "ui/frm_inicio.h"

namespace tallybird::ui {

int runProgram(int& argc, char** argv) {
  // Help, version and counting answer before Qt starts, so they need no display.
  const CommandLine early = readCommandLine(argumentsOf(argc, argv), QtOptions::Present);
  if (!early.startWindow) return report(early);

  QApplication app(argc, argv);
  const CommandLine command = readCommandLine(QApplication::arguments(), QtOptions::Removed);
  report(command);
  if (!command.startWindow) return command.exitCode;

  toolkit::setUpApplication(app);
  FrmInicio frmInicio(command.files);
  frmInicio.show();
  return QApplication::exec();
}

}  // namespace tallybird::ui
