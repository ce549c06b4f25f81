// SPDX-License-Identifier: MIT
#include "ui/about_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "toolkit/message_box.h"

namespace tallybird::ui {
namespace {

constexpr int kIconSize = 32;  // px, the size of the editor window's icon

void showAboutDialog(QWidget* owner, const AboutBox& box) {
  QMessageBox dialog(owner);
  dialog.setWindowTitle(box.title);
  dialog.setTextFormat(Qt::PlainText);
  QString text = box.text;
  dialog.setText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  dialog.setIconPixmap(box.icon.pixmap(kIconSize, kIconSize));
  QPushButton* ok = dialog.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
  dialog.setDefaultButton(ok);
  dialog.setEscapeButton(ok);
  toolkit::execMessageBox(dialog);
}

AboutHandler& installedHandler() {
  static AboutHandler handler = showAboutDialog;
  return handler;
}

}  // namespace

void showAboutBox(QWidget* owner, const AboutBox& box) {
  // A copy, so a handler that swaps the seam while its dialog is open stays alive until it
  // returns.
  const AboutHandler handler = installedHandler();
  handler(owner, box);
}

AboutHandler setAboutHandler(AboutHandler handler) {
  if (!handler) handler = showAboutDialog;
  return std::exchange(installedHandler(), std::move(handler));
}

}  // namespace tallybird::ui
