// SPDX-License-Identifier: MIT
#include "ui/keyboard_mode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>

#include "ui/toolbar.h"

namespace tallybird::ui {
namespace {

using toolkit::Label;

bool isContextKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Menu ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

KeyboardMode::KeyboardMode(EstandControls& controls, Toolbar& toolbar)
    : c_(controls), toolbar_(toolbar) {
  c_.txtCont.installEventFilter(this);
  c_.txtHelp.installEventFilter(this);
  for (Label* stop : c_.lblButton) stop->installEventFilter(this);
  for (Label* stop : c_.lblTab) stop->installEventFilter(this);
  // The about button follows the help text in the Tab order while the panel is shown.
  c_.lblAbout.setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(&c_.txtHelp, &c_.lblAbout);
  c_.lblAbout.installEventFilter(this);
}

std::vector<Label*> KeyboardMode::stops() const {
  std::vector<Label*> tools;
  for (int index = 0; index < kButtonCount; ++index) {
    if (index != kMenuButton && c_.lblButton[index]->isVisible()) {
      tools.push_back(c_.lblButton[index]);
    }
  }
  std::ranges::sort(tools, {}, [](const Label* button) { return button->x(); });
  std::vector<Label*> found = tools;
  // The visible tabs, the highest slot leftmost.
  for (int slot = kLastSlot; slot >= 0; --slot) {
    if (c_.lblTab[slot]->isVisible()) found.push_back(c_.lblTab[slot]);
  }
  found.push_back(c_.lblButton[kMenuButton]);
  return found;
}

bool KeyboardMode::isOn() const {
  const std::vector<Label*> all = stops();
  return std::ranges::find(all, QApplication::focusWidget()) != all.end();
}

void KeyboardMode::enter() {
  if (c_.frmeTools.isHidden()) {
    toolbar_.toggle();
    openedToolbar_ = true;
  }
  stops().front()->setFocus(Qt::ShortcutFocusReason);
  // A click anywhere in the window ends the mode; watched only while the mode is on.
  qApp->installEventFilter(this);
}

void KeyboardMode::leave(bool closeToolbar) {
  qApp->removeEventFilter(this);
  if (closeToolbar && openedToolbar_ && c_.frmeTools.isVisible()) toolbar_.toggle();
  openedToolbar_ = false;
  c_.txtCont.setFocus(Qt::ShortcutFocusReason);
}

void KeyboardMode::move(int step) {
  const std::vector<Label*> all = stops();
  const auto at = std::ranges::find(all, QApplication::focusWidget());
  if (at == all.end()) return;
  const auto count = static_cast<int>(all.size());
  const int next = (static_cast<int>(at - all.begin()) + step + count) % count;
  all[next]->setFocus(Qt::ShortcutFocusReason);
}

void KeyboardMode::press(Label& stop) {
  const bool menuButton = &stop == c_.lblButton[kMenuButton];
  if (menuButton) openedToolbar_ = false;  // the user opens or closes the toolbar now
  const QPointer<Label> alive(&stop);
  stop.perform(toolkit::Gesture::Click);
  // A command may close the window; one that opens another window or closes the toolbar has
  // taken the mark away already.
  if (!alive) return;
  if (!menuButton || !isOn()) leave();
}

void KeyboardMode::pressContext(Label& stop) {
  if (&stop == c_.lblButton[kSaveButton]) {
    toolbar_.toggleAutoSave();
  } else {
    toolbar_.popUp(stop.mapToGlobal(stop.rect().bottomLeft()));
  }
}

bool KeyboardMode::onKey(Label& stop, QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Right:
      move(1);
      return true;
    case Qt::Key_Left:
      move(-1);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      press(stop);
      return true;
    case Qt::Key_Escape:
      leave();
      return true;
    case Qt::Key_Shift:
      return true;  // of Shift+F10
    case Qt::Key_Alt:
      altAlone_ = true;  // Alt again, alone, leaves
      return true;
    default:
      break;
  }
  if (isContextKey(key)) {
    pressContext(stop);
    return true;
  }
  if (key.key() == Qt::Key_F10) {
    leave();
    return true;
  }
  // Any other key leaves for the page, which takes the key as if it had been pressed there.
  leave();
  if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return true;
  QCoreApplication::sendEvent(&c_.txtCont, &key);
  return true;
}

bool KeyboardMode::endsLoneAlt(const QEvent& event) {
  if (event.type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    // Platforms differ on whether Alt's own press carries its modifier.
    altAlone_ = key.key() == Qt::Key_Alt && (key.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
    return false;
  }
  if (event.type() == QEvent::FocusOut) {
    altAlone_ = false;
    return false;
  }
  if (event.type() != QEvent::KeyRelease) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  const bool lone = altAlone_ && key.key() == Qt::Key_Alt && !key.isAutoRepeat();
  if (key.key() == Qt::Key_Alt) altAlone_ = false;
  return lone;
}

bool KeyboardMode::eventFilter(QObject* watched, QEvent* event) {
  // A press of a mouse button ends a lone Alt and, while the mode is on (when every object of
  // the program is watched), goes back to the page if it is in this window.
  if (event->type() == QEvent::MouseButtonPress) {
    altAlone_ = false;
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &c_.form && isOn()) {
      leave(false);  // the toolbar stays for the click
    }
    return false;
  }
  if (watched == &c_.txtCont || watched == &c_.txtHelp) {
    if (endsLoneAlt(*event)) enter();
    return false;
  }
  if (watched == &c_.lblAbout) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space) {
      c_.lblAbout.perform(toolkit::Gesture::Click);
      return true;
    }
    if (key.key() != Qt::Key_Escape) return false;
    // Escape closes the help as it does in the help text, and the page takes the focus.
    QCoreApplication::sendEvent(&c_.txtHelp, event);
    c_.txtCont.setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  auto* stop = qobject_cast<Label*>(watched);
  if (stop == nullptr || !stop->hasFocus()) return false;
  if (event->type() == QEvent::KeyRelease) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Alt && altAlone_ && !key.isAutoRepeat()) leave();
    altAlone_ = false;
    return key.key() == Qt::Key_Alt;
  }
  if (event->type() == QEvent::KeyPress) {
    auto& key = static_cast<QKeyEvent&>(*event);
    if (key.key() != Qt::Key_Alt) altAlone_ = false;
    return onKey(*stop, key);
  }
  // The menu key's own request for a context menu, after its key press.
  return event->type() == QEvent::ContextMenu;
}

}  // namespace tallybird::ui
