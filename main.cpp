// Tallybird: the application object and the splash window, which opens the first editor.
#include <QApplication>

#include "ui/frm_inicio.h"
#include "ui/toolkit/application.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tallybird::toolkit::setUpApplication(app);
  tallybird::ui::FrmInicio frmInicio;
  frmInicio.show();
  return app.exec();
}
