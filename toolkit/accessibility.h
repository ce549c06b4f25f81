// SPDX-License-Identifier: MIT
// What screen readers make of our controls: labels as push buttons and page tabs whose actions
// are their mouse gestures, notices as notifications, panels whose controls read in screen
// order, and windows read as frames.
#pragma once

#include <initializer_list>

class QWidget;

namespace tallybird::toolkit {

// Puts our controls' interfaces before Qt's own; every form calls it before its controls are
// made, and only the first call does anything.
void installAccessibility();

// Screen readers read the controls `first` of `window` before its others, in this order.
void setReadingOrder(QWidget& window, std::initializer_list<QWidget*> first);

}  // namespace tallybird::toolkit
