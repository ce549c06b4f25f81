// SPDX-License-Identifier: MIT
// The about box: a modal dialog with a title, a text and an icon, through one seam that tests
// can answer.
#pragma once

#include <QIcon>
#include <QString>
#include <functional>

class QWidget;

namespace tallybird::ui {

struct AboutBox {
  QString title;
  QString text;  // lines joined by CR LF
  QIcon icon;
};

using AboutHandler = std::function<void(QWidget* owner, const AboutBox& box)>;

// Shows `box` modally over `owner` through the current handler and returns when it is closed.
void showAboutBox(QWidget* owner, const AboutBox& box);

// Replaces the handler behind showAboutBox and returns the one it replaces; the default shows a
// dialog with the icon, the text and one button "Aceptar", and an empty handler puts it back.
AboutHandler setAboutHandler(AboutHandler handler);

}  // namespace tallybird::ui
