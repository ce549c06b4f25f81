// SPDX-License-Identifier: MIT
// One editor window's editing context: its state, its counter texts, the controls editing
// works on and what it asks of the window and the other subsystems.
#pragma once

#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/editor_state.h"
#include "core/text_locale.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"

namespace tallybird::editing {

// The window's controls that editing reads and writes; the window owns them.
struct EditorControls {
  toolkit::TextBox& txtCont;
  std::array<toolkit::Label*, kPageSlots> lblTab;
  QTimer& tmrCont;
};

// What editing asks of the window and of the other subsystems. The editor window sets each
// hook in FrmEstand::makeHooks (ui/frm_estand.cpp) to the target its comment names; the
// editing tests set them to recorders (test_support/editing.h).
struct EditorHooks {
  // Sets the window's caption: toolkit::Form::setCaption.
  std::function<void(std::u16string_view)> setCaption;
  // Shows the CounterView in the counter labels: CountersBar::show.
  std::function<void()> showCounters;
  // Shows the counting indicator alone: CountersBar::showIndicator.
  std::function<void()> showIndicator;
  // The counters-bar rule after tabCount changed: CountersBar::apply.
  std::function<void()> applyCountersBar;
  // Auto-save of the page on screen: FrmEstand::savePage, which calls files::eSave.
  std::function<void()> save;
  // Ctrl with a letter the page gives no command of its own, by the code of its key-press
  // (Ctrl+A 1 .. Ctrl+Z 26): runs the window's command of that letter, if it has one, through
  // FrmEstand::runKey and the commands table (ui/estand_commands.cpp).
  std::function<void(int charCode)> ctrlLetter;
  // A key-down that moves no page, by its virtual key code and before its shift state is
  // looked at: runs the window's command of that key through FrmEstand::runKey; false when it
  // has none.
  std::function<bool(int keyCode)> pageKey;
  // The text of the files dropped at `paths`; nothing when one of them cannot be read:
  // files::readDrop, its failure shown by the window in a message box.
  std::function<std::optional<std::u16string>(const QStringList& paths)> readDrop;
};

struct Editor {
  Editor(EditorControls c, EditorHooks h, const TextLocale& l, QWidget& o)
      : controls(c), hooks(std::move(h)), locale(l), owner(o) {}

  EditorState state;
  CounterView view;
  EditorControls controls;
  EditorHooks hooks;
  const TextLocale& locale;
  QWidget& owner;  // the window, owner of the message boxes
};

}  // namespace tallybird::editing
