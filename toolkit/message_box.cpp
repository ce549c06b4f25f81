// SPDX-License-Identifier: MIT
#include "toolkit/message_box.h"
#include "toolkit/texts.h"

#include <QtGui/qpa/qplatformnativeinterface.h>
#include <wayland-client.h>
#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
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

// Takes `window` off the screen under Wayland: a null buffer unmaps its surface, and the desktop
// hands the keyboard on at once when Qt then destroys it.
void unmapOnWayland(QWindow* window) {
  if (window == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return;
  }
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
  auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
  if (surface == nullptr || display == nullptr) return;
  wl_surface_attach(surface, nullptr, 0, 0);
  wl_surface_commit(surface);
  wl_display_flush(display);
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
    QPushButton* yes = box.addButton(toolkit::tr(texts::kYes), QMessageBox::YesRole);
    QPushButton* no = box.addButton(toolkit::tr(texts::kNo), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    execMessageBox(box);
    return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
  }
  QPushButton* ok = box.addButton(toolkit::tr(texts::kOk), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  execMessageBox(box);
  return MsgAnswer::Ok;
}

MessageHandler& installedHandler() {
  static MessageHandler handler = showQMessageBox;
  return handler;
}

}  // namespace

// Every answer by key or button is a click of one of the box's buttons (Escape clicks its
// escape button). The title bar's close button is none, but then the hand is on the mouse.
void execMessageBox(QMessageBox& box) {
  QObject::connect(&box, &QMessageBox::buttonClicked, &box,
                   [&box] { unmapOnWayland(box.windowHandle()); });
  box.exec();
}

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
