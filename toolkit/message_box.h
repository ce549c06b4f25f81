// SPDX-License-Identifier: MIT
// Modal message boxes, titled "Tallybird", all through one seam that tests can answer.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

class QMessageBox;
class QWidget;

namespace tallybird::toolkit {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct Message {
  QString text;
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  friend bool operator==(const Message&, const Message&) = default;
};

using MessageHandler = std::function<MsgAnswer(QWidget* owner, const Message& message)>;

// Shows `message` modally over `owner` and returns the user's answer. Timers keep ticking
// while the box is open.
MsgAnswer showMessage(QWidget* owner, const Message& message);

// Shows `box` modally until it is answered. Under Wayland the box leaves the screen the moment
// it is answered, before Qt closes it: a desktop that fades a closed window out (weston does)
// gives the keyboard back to the window below only once the fade is over, and drops the keys
// typed meanwhile.
void execMessageBox(QMessageBox& box);

// Replaces the handler behind showMessage and returns the one it replaces; the default shows
// a QMessageBox with Spanish buttons ("Aceptar", "Sí", "No"), and an empty handler puts it back.
MessageHandler setMessageHandler(MessageHandler handler);

// For tests: while it lives, every box is recorded instead of shown and answered from a queue
// (when the queue is empty: Yes to a Yes/No box, Ok to an OK box). The handler it replaced
// comes back when it is destroyed.
//
//   ScriptedMessages boxes;
//   boxes.answer(MsgAnswer::No);
//   ...code that asks...
//   QCOMPARE(boxes.shown().size(), 1u);
class ScriptedMessages {
 public:
  ScriptedMessages();
  ~ScriptedMessages();
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  // Queues the answer to the next box not yet answered.
  void answer(MsgAnswer answer) { answers_.push_back(answer); }
  // Every message shown so far, oldest first.
  [[nodiscard]] const std::vector<Message>& shown() const { return shown_; }
  // The owner passed with each message of shown(), in the same order.
  [[nodiscard]] const std::vector<QWidget*>& owners() const { return owners_; }

 private:
  MsgAnswer reply(QWidget* owner, const Message& message);

  MessageHandler previous_;
  std::deque<MsgAnswer> answers_;
  std::vector<Message> shown_;
  std::vector<QWidget*> owners_;
};

}  // namespace tallybird::toolkit
