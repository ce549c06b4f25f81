// SPDX-License-Identifier: MIT
// The help panel: the instructions under their title, and the button of the about box. While
// it is open the menu button is its close button.
#pragma once

#include "ui/commands.h"
#include "ui/estand_controls.h"

namespace tallybird::ui {

class HelpPanel {
 public:
  // Designs the hidden panel frmeHelp, its text box (the window's Load step gives it the text),
  // title and button, the one of the about command in `commands`, and connects the button to
  // that command in `window`.
  HelpPanel(EstandControls& controls, FrmEstand& window, Commands commands);

  // Whether the panel is shown.
  [[nodiscard]] bool isOpen() const { return !c_.frmeHelp.isHidden(); }
  // Shows the panel; the menu button becomes its close button.
  void open();
  // Hides the panel; its close button becomes the menu button again.
  void close();
  // Fits the panel's height to the page's, and its title, text and button to its width.
  void fit();
  // Puts the panel against the right edge of a client area `clientWidth` twips wide, and its
  // button at its bottom.
  void place(int clientWidth);

 private:
  // Sets the menu button's caption and tooltip.
  void showMenuButton(std::u16string_view caption, const char* tip);

  EstandControls& c_;
  const Command& menu_;
};

}  // namespace tallybird::ui
