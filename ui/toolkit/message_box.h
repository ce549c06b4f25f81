// Modal message boxes, titled "Tallybird", all through one seam that tests can answer.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tallybird::toolkit {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct Message {
  QString text;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
};

using MessageHandler = std::function<MsgAnswer(QWidget* owner, const Message& message)>;

// Shows `message` modally over `owner` and returns the user's answer. Timers keep ticking
// while the box is open.
MsgAnswer showMessage(QWidget* owner, const Message& message);

// Replaces the handler behind showMessage and returns the one it replaces; the default shows
// a QMessageBox with Spanish buttons ("Aceptar", "Sí", "No").
MessageHandler setMessageHandler(MessageHandler handler);

}  // namespace tallybird::toolkit
