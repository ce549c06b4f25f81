// SPDX-License-Identifier: MIT
#include "toolkit/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace tallybird::toolkit {

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Warning:
      return QMessageBox::Warning;
    case MsgIcon::Error:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// The buttons are our own, not Qt's standard ones, so their Spanish texts never depend on the
// installed translation. Escape and the close button answer No (or OK).
MsgAnswer showQMessageBox(QWidget* owner, const Message& message) {
  QMessageBox box(owner);
  box.setWindowTitle(QStringLiteral("Tallybird"));
  box.setText(message.text);
  box.setTextFormat(Qt::PlainText);
  box.setIcon(qtIcon(message.icon));
  if (message.buttons == MsgButtons::YesNo) {
    QPushButton* yes = box.addButton(QStringLiteral("Sí"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
  }
  QPushButton* ok = box.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
  return MsgAnswer::Ok;
}

MessageHandler& installedHandler() {
  static MessageHandler handler = showQMessageBox;
  return handler;
}

}  // namespace

MsgAnswer showMessage(QWidget* owner, const Message& message) {
  // A copy, so a handler that swaps the seam while its box is open stays alive until it returns.
  MessageHandler handler = installedHandler();
  return handler(owner, message);
}

MessageHandler setMessageHandler(MessageHandler handler) {
  if (!handler) handler = showQMessageBox;
  return std::exchange(installedHandler(), std::move(handler));
}

ScriptedMessages::ScriptedMessages()
    : previous_(setMessageHandler(
          [this](QWidget* owner, const Message& message) { return reply(owner, message); })) {}

ScriptedMessages::~ScriptedMessages() { setMessageHandler(std::move(previous_)); }

MsgAnswer ScriptedMessages::reply(QWidget* owner, const Message& message) {
  shown_.push_back(message);
  owners_.push_back(owner);
  if (!answers_.empty()) {
    const MsgAnswer next = answers_.front();
    answers_.pop_front();
    return next;
  }
  return message.buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

}  // namespace tallybird::toolkit
