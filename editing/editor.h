// One editor window's editing context: its state, its counter texts, the controls editing
// works on and what it asks of the window and the other subsystems.
#pragma once

#include <QTimer>
#include <array>
#include <functional>
#include <string_view>

#include "core/editor_state.h"
#include "core/text_locale.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/text_box.h"

namespace tallybird::editing {

// The window's controls that editing reads and writes; the window owns them.
struct EditorControls {
  toolkit::TextBox& txtCont;
  std::array<toolkit::Label*, kPageSlots> lblTab;
  QTimer& tmrCont;
};

// What editing asks of the window and of the other subsystems.
struct EditorHooks {
  std::function<void(std::u16string_view)> setCaption;  // the window's caption
  std::function<void()> showCounters;      // shows the CounterView in the counter labels
  std::function<void()> applyCountersBar;  // the counters-bar rule after tabCount changed
  std::function<void()> openHelp;          // F1
  std::function<void()> newWindow;         // Ctrl+N
  std::function<void()> changeColor;       // Ctrl+R
  std::function<void()> save;              // Ctrl+G and auto-save
  std::function<void()> print;             // Ctrl+P: the print confirmation, then printing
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

// Connects the text box, the tabs and the recount timer to the editing handlers.
void connectEditing(Editor& editor);

}  // namespace tallybird::editing
