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
  // The text of the files dropped at `paths`; nothing when one of them cannot be read.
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
