// SPDX-License-Identifier: MIT
// A small model of one editor window, written from what the user is promised rather than from
// the code: its pages, the page on screen, the caret, the title, the counters, the toolbar,
// the messages it shows and the files it saves. The random run drives the real window and this
// model with the same gestures and compares them after every step.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/editor_state.h"
#include "toolkit/message_box.h"
#include "toolkit/rgb.h"
#include "ui/tests/model_texts.h"

namespace tallybird::ui::testing {

// The number on the current tab: as each scheme paints it, and as showing a page paints it in
// the light scheme.
inline constexpr toolkit::Rgb kDarkTabText{250, 250, 250};
inline constexpr toolkit::Rgb kLightTabText{0, 0, 0};
inline constexpr toolkit::Rgb kShownTabText{60, 60, 60};

// The keys that act with Ctrl held, as the user presses them.
enum class CtrlKey { Plus, KeypadPlus, Delete, KeypadSeparator, Tab, Letter };

class EstandModel {
 public:
  static constexpr int kPages = kPageSlots;
  static constexpr std::size_t kPageLimit = tallybird::kPageLimit;  // characters
  static constexpr std::size_t kLongPage = 2000;  // characters; longer ones show "CONTANDO..."

  EstandModel();

  // Gestures in the text box.
  void type(std::u16string_view characters);  // each one a key; "\r" is Enter
  void backspace();
  void left();
  void right();
  void ctrl(CtrlKey key, char letter = 0);  // letter: 'A'..'Z' for CtrlKey::Letter
  void f1() { helpOpen = true; }
  // Places the caret as a click in the text would, dropping the selection.
  void placeCaret(std::size_t at);
  // Files dropped on the text box: the contents of each, in order; a drop that holds something
  // other than a file changes nothing.
  void drop(const std::vector<std::string>& files, bool readable);

  // Gestures on the tabs; `number` is the page number the tab shows.
  void clickTab(int number);
  void rightClickTab(int number);
  void doubleClickTab(int number);

  // Gestures on the command buttons; `right` for the right mouse button.
  void clickMenuButton();
  void clickTool(int index, bool right);

  // The recount timer's tick, when it is running.
  void tick();

  // The system clipboard's text as another program put it there.
  void setClipboard(std::u16string text) { clipboard = std::move(text); }
  // Queues the user's answer to the next box.
  void answer(toolkit::MsgAnswer a) { answers.push_back(a); }

  // What the counters bar shows: the six numbers, the six names and the two tooltips.
  KindTexts countCaptions() const;
  KindTexts signCaptions() const;
  std::u16string pageTip() const;
  std::u16string totalsTip() const;
  bool currentPageLong() const;  // the counters are drawn pale yellow

  // The folder the window saves to, file name to bytes.
  std::map<std::u16string, std::string> files;
  std::vector<std::u16string> pages;  // page 1 (the left-most tab) first
  int current = 1;                    // the number of the page on screen
  std::size_t caret = 0;
  std::size_t selection = 0;  // characters selected from the caret
  std::u16string caption = u"Tallybird | Nuevo";
  std::vector<toolkit::Message> messages;  // every box shown, oldest first
  std::deque<toolkit::MsgAnswer> answers;  // what the user will answer
  std::u16string clipboard;
  bool timerRunning = true;
  bool countingShown = false;
  bool ctrlPending = false;
  bool autoSave = false;
  bool toolbarOpen = false;
  bool helpOpen = false;
  bool dark = false;
  toolkit::Rgb currentTabText{0, 0, 0};  // the number on the current tab
  int newWindows = 0;                    // windows opened and not yet looked at
  int savesWritten = 0;

  const std::u16string& text() const { return pages[current - 1]; }

 private:
  enum class SaveOutcome { Written, NotWritten, Failed };

  // The change handling of the text box, run for every change of its text.
  void change(std::u16string text);
  void split(const std::u16string& text);
  // Sets the text from code: the box puts the caret at its start.
  void setText(std::u16string text);
  void typeOne(char16_t c);
  void replaceSelection(std::u16string_view with);
  void paste();
  void newTab();
  void deleteTab();
  void showPage(bool caretAtStart);
  void changeColours();
  SaveOutcome save();
  // Shows a box; the user's answer is the next queued one, else Yes or OK.
  toolkit::MsgAnswer show(const toolkit::Message& message);

  bool derived_ = false;  // a name has been derived since the window opened
  std::u16string docName_;
  std::u16string lastSaved_;
};

}  // namespace tallybird::ui::testing
