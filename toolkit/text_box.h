// SPDX-License-Identifier: MIT
// The multi-line text box. It owns its text as 16-bit units exactly as set or typed: a typed
// line break is CR LF, a lone CR or LF set from code stays lone, U+00A0 and tabs stay. Every
// edit of the widget is mapped onto that text; it is never read back from the widget.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QStringList>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/rgb.h"

namespace tallybird::toolkit {

// The colours a scroll bar is drawn in.
struct ScrollBarColours {
  Rgb groove;
  Rgb handle;
  Rgb arrows;
};

// Tab moves the focus to the window's next focus stop, Shift+Tab to the previous one; in a box
// that is the window's only stop, Tab is typed as a character, as in a classic text box.
class TextBox : public QPlainTextEdit, public Control {
  Q_OBJECT
 public:
  TextBox(QWidget* parent, const QString& objectName);

  using Control::height;
  using Control::width;

  [[nodiscard]] const std::u16string& text() const { return text_; }
  // Where setting the text leaves the caret; the view shows the start of the text either way.
  enum class CaretAfterSet { AtStart, AtEnd };
  // Replaces the text; changed() has run to its end (nested sets included) when this returns.
  // With the caret at the end the widget spares itself a pass over the whole text.
  void setText(std::u16string text, CaretAfterSet caret = CaretAfterSet::AtStart);

  // Caret and selection in units of text(): a CR LF counts two. A position set between the CR
  // and the LF of a pair is taken as the position before the CR.
  [[nodiscard]] int selStart() const;
  // Places the caret, dropping the selection; beyond the end it goes to the end.
  void setSelStart(int position);
  [[nodiscard]] int selLength() const;
  // Selects `length` units from selStart, clamped to the end.
  void setSelLength(int length);
  [[nodiscard]] std::u16string selText() const;

  // The colour behind the text.
  [[nodiscard]] Rgb backColor() const { return back_; }
  // Paints the box behind the text in `colour`; the text keeps its colour.
  void setBackColor(Rgb colour);
  // The colour of the text.
  [[nodiscard]] Rgb foreColor() const { return fore_; }
  // Draws the text in `colour`; the back colour stays.
  void setForeColor(Rgb colour);
  // Both colours at once, the box's palette set once.
  void setColours(Rgb back, Rgb fore);
  // Centres every line (the help text).
  void setCentered(bool centered);
  // Draws the vertical scroll bar in `colours`; none gives it the desktop's look again.
  void setScrollBarColours(std::optional<ScrollBarColours> colours);

  // From now on the key handlers alone decide what a key pressed with Ctrl does: the widget
  // still moves the caret and copies with Ctrl+Insert, but runs none of its own Ctrl
  // shortcuts. Its context menu then names the shortcuts of the `handled` commands only.
  void setCtrlKeysToHandlers(std::initializer_list<QKeySequence::StandardKey> handled);
  // Puts `item` (the caller keeps it) at the end of the context menu, after a separator.
  void addContextMenuItem(QAction* item) { menuItems_.push_back(item); }

  // Key-down: the virtual key code (37 Left, 39 Right, 112 F1, 9 Tab, 46 Delete, 187 "+",
  // 107 keypad "+", 108 keypad separator, 65..90 letters...) and the shift bits. Setting the
  // code to 0 keeps the key from the text box.
  using KeyDownHandler = std::function<void(int& keyCode, int shift)>;
  // Key-press: the character code (Ctrl with a letter gives 1..26); 0 discards it.
  using KeyPressHandler = std::function<void(int& charCode)>;
  // A drop carrying a list of files; drops without one change nothing.
  using DropHandler = std::function<void(const QStringList& paths)>;
  void setKeyDownHandler(KeyDownHandler handler) { keyDown_ = std::move(handler); }
  void setKeyPressHandler(KeyPressHandler handler) { keyPress_ = std::move(handler); }
  void setDropHandler(DropHandler handler) { drop_ = std::move(handler); }
  // How far the widget's own paste may take the text before it goes to the handler.
  struct PasteLimits {
    std::size_t longest = 0;  // units the text may hold after the paste
    std::size_t kept = 0;     // units of the pasted text that count; the rest is cut
  };
  // The widget's own paste (Shift+Insert, its context menu, the middle button) of a text that
  // would make the text longer than `limits.longest`: the handler gets the text the paste gives
  // (the pasted text cut after `limits.kept` units) and the widget inserts nothing itself.
  using OverlongPasteHandler = std::function<void(std::u16string text)>;
  void setOverlongPasteHandler(PasteLimits limits, OverlongPasteHandler handler) {
    pasteLimits_ = limits;
    overlongPaste_ = std::move(handler);
  }

 signals:
  // Raised synchronously after every change of text(): once per user edit, once per setText.
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  // Every event of the box and of its viewport is one batch: the user edits it makes raise
  // changed() once, after the widget has finished with the event.
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  // What the widget's own copy, cut and drag carry: the selection of text(), as the clipboard
  // takes it (a no-break space stays one, a CR LF becomes LF).
  [[nodiscard]] QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // Gives the widget `cursor` and scrolls it into view as setTextCursor does, laying out only
  // the lines around it.
  void placeCursor(const QTextCursor& cursor);
  // Maps one edit of the widget's document (in document positions) onto text().
  void onContentsChange(int position, int removed, int added);
  // Has the blocks that `added` units at `position` touch keep their glyphs between paints.
  void keepGlyphs(int position, int added);
  // Runs `handle` as one batch of edits, then raises changed() if it edited the text.
  template <typename Handle>
  bool inEditBatch(Handle handle);
  // Raises the key-down, then the key-press handler; false when either cancelled the key.
  bool raiseKeyHandlers(const QKeyEvent& event);
  // Whether the window has a focus stop other than this box that Tab can reach now.
  [[nodiscard]] bool hasOtherFocusStop() const;

  // A selection of the widget, in document positions.
  struct Selection {
    int start;
    int end;
  };
  // The widget's selection; none when only the caret is placed.
  [[nodiscard]] std::optional<Selection> selection() const;

  // The index in text() of document position `position`, walked to from the nearest of the
  // positions mapped last: a selection grown by a key maps in a step, not from the start.
  [[nodiscard]] std::size_t unitAt(int position) const;

  std::u16string text_;
  struct Mapped {
    int position = 0;      // in the document
    std::size_t unit = 0;  // its index in text_
  };
  // The last two positions mapped, the newest first; forgotten when text_ changes.
  mutable std::array<Mapped, 2> mapped_{};
  int shownLength_ = 0;  // document positions text_ takes: each line break counts one
  int batchDepth_ = 0;
  // What the next edit of the widget replaces: the selection when an event or a paste began.
  std::optional<Selection> replacing_;
  bool editPending_ = false;
  bool settingText_ = false;
  bool ctrlKeysToHandlers_ = false;
  std::vector<QKeySequence::StandardKey> handledCtrlKeys_;
  std::vector<QAction*> menuItems_;
  Rgb back_{255, 255, 255};
  Rgb fore_{0, 0, 0};
  KeyDownHandler keyDown_;
  KeyPressHandler keyPress_;
  DropHandler drop_;
  PasteLimits pasteLimits_;
  OverlongPasteHandler overlongPaste_;
};

}  // namespace tallybird::toolkit
