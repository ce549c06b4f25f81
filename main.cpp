// SPDX-License-Identifier: MIT
// Tallybird: the command line, the application object and the splash window, which opens the
// first editor.
#include <QApplication>

#include "toolkit/application.h"
#include "ui/command_line.h"
#include "ui/frm_inicio.h"

int main(int argc, char* argv[]) {
  using namespace tallybird;
  // Help and version answer before Qt starts, so they need no display.
  const ui::CommandLine early =
      ui::readCommandLine(ui::argumentsOf(argc, argv), ui::QtOptions::Present);
  if (!early.startWindow) return ui::report(early);

  QApplication app(argc, argv);
  const ui::CommandLine command =
      ui::readCommandLine(QApplication::arguments(), ui::QtOptions::Removed);
  ui::report(command);
  if (!command.startWindow) return command.exitCode;

  toolkit::setUpApplication(app);
  ui::FrmInicio frmInicio(command.files);
  frmInicio.show();
  return app.exec();
}
