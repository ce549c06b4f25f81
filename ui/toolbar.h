// SPDX-License-Identifier: MIT
// The toolbar and the popup menu: the command buttons (the six of the hidden toolbar and the
// menu button on the tab strip), how they look while pressed, and the commands they run.
#pragma once

#include <QPoint>

#include "core/editor_state.h"
#include "ui/commands.h"
#include "ui/estand_controls.h"

namespace tallybird::ui {

class Toolbar {
 public:
  // Designs the toolbar frmeTools with the buttons of `commands` that have a place on it, and
  // the popup menu with their menu items; connects every command button and menu item to the
  // command it runs in `window`. The menu button is made first, by the tab strip.
  Toolbar(EstandControls& controls, EditorState& state, FrmEstand& window, Commands commands);

  // Shows the toolbar, or hides it.
  void toggle();
  // Arms auto-save, or disarms it, from the keyboard: the save button stays drawn pressed while
  // it is armed, and nothing is saved now.
  void toggleAutoSave();
  // Shows the popup menu at `place`, in screen coordinates.
  void popUp(QPoint place);
  // Puts the toolbar against the right edge of a client area `clientWidth` twips wide.
  void place(int clientWidth);

 private:
  void designButtons();
  void designMenu();
  // MouseDown of lblButton(index): the pressed look, arming auto-save, the button pressed.
  void onButtonDown(int index, int button);
  // MouseUp of lblButton(index): the pressed look ends, but a save button armed stays down.
  void onButtonUp(int index);
  // A press on lblButton(index) that ended away from it: a press on the save button leaves
  // auto-save and the button's look as they were before it.
  void onButtonCancelled(int index);
  // Click of lblButton(index): its command, then the toolbar closes unless the menu button
  // was clicked or the command failed.
  void onButtonClick(int index);
  bool run(const Command& command);
  // Arms or disarms auto-save; the save button reads as pressed while it is armed.
  void setAutoSave(bool armed);

  EstandControls& c_;
  EditorState& state_;
  FrmEstand& window_;
  Commands commands_;
  bool autoSaveBeforePress_ = false;  // auto-save before the last press on the save button
};

}  // namespace tallybird::ui
