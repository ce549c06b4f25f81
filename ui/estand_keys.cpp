// The keys of an editor window that no command of the page gives a meaning: they reach the
// help panel, the popup menu and the toolbar without the mouse, from either text box.
#include <QKeyEvent>
#include <array>

#include "ui/frm_estand.h"

namespace tallybird::ui {
namespace {

// Escape: closes the help panel if it is open.
bool closeOpenHelp(FrmEstand& window, toolkit::TextBox&) {
  if (window.controls().frmeHelp.isHidden()) return false;
  window.closeHelp();
  return true;
}

// Shift+F10 and the menu key: the popup menu, at the caret.
bool popUpMenuAtCaret(FrmEstand& window, toolkit::TextBox& box) {
  window.controls().mnuMain.popup(box.viewport()->mapToGlobal(box.cursorRect().bottomLeft()));
  return true;
}

// F10: shows the toolbar, or hides it.
bool toggleToolbar(FrmEstand& window, toolkit::TextBox&) {
  toolkit::Panel& toolbar = window.controls().frmeTools;
  toolbar.setVisible(toolbar.isHidden());
  return true;
}

struct WindowKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;  // exactly these held
  // Runs the key's command, pressed in `box`; false when there was nothing to do and the key
  // goes on to the box.
  bool (*command)(FrmEstand& window, toolkit::TextBox& box);
};

constexpr std::array kWindowKeys{
    WindowKey{Qt::Key_Escape, Qt::NoModifier, closeOpenHelp},
    WindowKey{Qt::Key_F10, Qt::ShiftModifier, popUpMenuAtCaret},
    WindowKey{Qt::Key_Menu, Qt::NoModifier, popUpMenuAtCaret},
    WindowKey{Qt::Key_F10, Qt::NoModifier, toggleToolbar},
};

}  // namespace

void FrmEstand::connectKeys() {
  controls_.txtCont.installEventFilter(this);
  controls_.txtHelp.installEventFilter(this);
}

bool FrmEstand::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return Form::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
  for (const WindowKey& row : kWindowKeys) {
    if (key.key() == row.key && held == row.modifiers) {
      return row.command(*this, static_cast<toolkit::TextBox&>(*watched));
    }
  }
  return false;
}

}  // namespace tallybird::ui
