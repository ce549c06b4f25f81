// SPDX-License-Identifier: MIT
// What screen readers make of our controls: labels as push buttons and page tabs whose actions
// are their mouse gestures, and panels whose controls read in screen order.
#pragma once

namespace tallybird::toolkit {

// Puts our controls' interfaces before Qt's own; every form calls it before its controls are
// made, and only the first call does anything.
void installAccessibility();

}  // namespace tallybird::toolkit
