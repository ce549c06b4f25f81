// SPDX-License-Identifier: MIT
// The tab strip's controls: the nine page tabs and, at their right end, the menu button.
#pragma once

#include "ui/commands.h"
#include "ui/estand_controls.h"

namespace tallybird::ui {

class PageTabs {
 public:
  // Designs the strip frmeTabs, its tabs (the first one alone shown) and the button of `menu`.
  PageTabs(EstandControls& controls, const Command& menu);

  // Puts the strip against the right edge of a client area `clientWidth` twips wide.
  void place(int clientWidth);

 private:
  EstandControls& c_;
};

}  // namespace tallybird::ui
