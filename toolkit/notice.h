// SPDX-License-Identifier: MIT
// A line of text that screen readers say as it changes, while the keyboard focus stays where it
// is: to them it is a notification, shown anew with each message, which a reader speaks as it
// appears (a change of a name is spoken only for the object that has the focus).
#pragma once

#include <QLabel>
#include <QString>

namespace tallybird::toolkit {

class Notice : public QLabel {
  Q_OBJECT
 public:
  Notice(QWidget* parent, const QString& objectName);

  // Shows `message`; screen readers say it once.
  void announce(const QString& message);
  // Shows nothing, and screen readers are told nothing.
  void clearMessage();
};

}  // namespace tallybird::toolkit
