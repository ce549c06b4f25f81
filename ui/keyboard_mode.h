// SPDX-License-Identifier: MIT
// The toolbar by keyboard. The command buttons and the tabs take no focus from the page in
// ordinary use; F10, or Alt pressed and released alone, puts a focus mark on the first toolbar
// button (opening the toolbar if it is closed). Then Left and Right move the mark over the
// toolbar buttons, the tabs and the menu button; Enter or Space press the control as a left
// click; Shift+F10 or the menu key arm or disarm auto-save on the save button and show the
// popup menu elsewhere; Escape, Tab, a click or any other key go back to the page (the key
// goes on to it, the click to what it is on), closing the toolbar again if the mode opened it
// (but for a click). The help panel's "Acerca del programa" is a Tab stop while the panel is open.
#pragma once

#include <QObject>
#include <vector>

#include "ui/estand_controls.h"

namespace tallybird::ui {

class Toolbar;

class KeyboardMode : public QObject {
 public:
  // Watches the page and the help text for a lone Alt, and the controls the mark can be on.
  KeyboardMode(EstandControls& controls, Toolbar& toolbar);

  // Puts the mark on the first toolbar button, opening the toolbar if it is closed.
  void enter();
  // Whether the mark is on one of the controls.
  [[nodiscard]] bool isOn() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls the mark can be on now, left to right.
  [[nodiscard]] std::vector<toolkit::Label*> stops() const;
  // Moves the mark `step` stops on, round from one end to the other.
  void move(int step);
  // Takes the mark off, the focus back to the page; the toolbar closes if the mode opened it
  // and `closeToolbar`.
  void leave(bool closeToolbar = true);
  // A key pressed while the mark is on `stop`; false lets it go on as usual.
  bool onKey(toolkit::Label& stop, QKeyEvent& key);
  // Enter or Space on `stop`: its left click. The mark stays on the menu button only.
  void press(toolkit::Label& stop);
  // Shift+F10 or the menu key on `stop`.
  void pressContext(toolkit::Label& stop);
  // A key of the page or the help text; true when it ends a lone Alt.
  bool endsLoneAlt(const QEvent& event);

  EstandControls& c_;
  Toolbar& toolbar_;
  bool openedToolbar_ = false;  // the mode opened the toolbar, and nothing has toggled it since
  bool altAlone_ = false;       // Alt is held and nothing else was pressed with it
};

}  // namespace tallybird::ui
