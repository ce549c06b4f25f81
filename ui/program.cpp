// SPDX-License-Identifier: MIT
#include "ui/program.h"

#include "files/write_signals.h"
#include "toolkit/application.h"
#include "ui/application_start.h"
#include "ui/command_line.h"
#include "ui/frm_inicio.h"

namespace tallybird::ui {

int runProgram(int& argc, char** argv) {
  // A save beyond the file size limit or a closed output then fails as a write, with its
  // message, instead of ending the program and its unsaved pages.
  files::ignoreWriteSignals();
  // The whole command line is read before Qt starts, so help, version, counting and a wrong
  // option answer with no display at all.
  const CommandLine command = readCommandLine(argumentsOf(argc, argv));
  const int status = report(command);
  if (!command.startWindow) return status;

  const std::unique_ptr<QApplication> app = startApplication(argc, argv);
  toolkit::setUpApplication(*app);
  FrmInicio frmInicio(command.files);
  frmInicio.show();
  return QApplication::exec();
}

}  // namespace tallybird::ui
