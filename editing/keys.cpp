// SPDX-License-Identifier: MIT
#include "editing/keys.h"

#include "core/page_split.h"
#include "editing/page_ops.h"
#include "editing/text_change.h"
#include "toolkit/clipboard.h"
#include "toolkit/key_codes.h"
#include "toolkit/text_box.h"

namespace tallybird::editing {
namespace {

constexpr int kVkTab = 9;
constexpr int kVkLeft = 37;
constexpr int kVkRight = 39;
constexpr int kVkDelete = 46;
constexpr int kVkAdd = 107;  // keypad "+"
constexpr int kVkSeparator = 108;
constexpr int kVkPlus = 187;  // main keyboard "+"

constexpr int kCtrlC = 3;
constexpr int kCtrlE = 5;
constexpr int kCtrlV = 22;

// Inserts the clipboard's text at the caret; a selection stays in place after it. Of a huge
// clipboard only what the pages can place is read: the caret goes to the end either way.
void paste(Editor& editor) {
  toolkit::TextBox& box = editor.controls.txtCont;
  const auto p = static_cast<std::size_t>(box.selStart());
  const std::u16string inserted = toolkit::clipboardText(kPlaceableLength);
  std::u16string text = box.text().substr(0, p) + inserted + box.text().substr(p);
  setPageText(editor, std::move(text));
  box.setSelStart(static_cast<int>(p + inserted.size()));
}

}  // namespace

void onKeyDown(Editor& editor, int& keyCode, int shift) {
  EditorState& s = editor.state;
  const toolkit::TextBox& box = editor.controls.txtCont;
  if (keyCode == kVkLeft && box.selStart() == 0) {
    if (s.tabCurrent < s.tabLast) {
      ++s.tabCurrent;
      eChangeTab(editor, kCaretAtEndFromLeft);
      keyCode = 0;
    }
  } else if (keyCode == kVkRight && box.selStart() == static_cast<int>(box.text().size())) {
    if (s.tabCurrent > 0) {
      --s.tabCurrent;
      eChangeTab(editor, kCaretAtStart);
      keyCode = 0;
    }
  } else if (editor.hooks.pageKey(keyCode)) {
    // The window's command of the key ran; the key goes on to the text box.
  } else if (shift != toolkit::kCtrlMask) {
    return;
  } else if (keyCode == kVkPlus || keyCode == kVkAdd) {
    eNewTab(editor);
  } else if (keyCode == kVkSeparator || keyCode == kVkDelete) {
    eDeleteTab(editor);
    eChangeTab(editor, kCaretAtEnd);
  } else if (keyCode == kVkTab) {
    if (--s.tabCurrent == -1) s.tabCurrent = s.tabLast;
    eChangeTab(editor, kCaretAtEnd);
    keyCode = 0;
  } else {
    s.ctrlPending = true;
  }
}

void onKeyPress(Editor& editor, int& charCode) {
  EditorState& s = editor.state;
  if (!s.ctrlPending) return;
  toolkit::TextBox& box = editor.controls.txtCont;
  switch (charCode) {
    case kCtrlE:
      box.setSelStart(0);
      box.setSelLength(static_cast<int>(box.text().size()));
      break;
    case kCtrlC:
      toolkit::copyToClipboard(box.selText());
      break;
    case kCtrlV:
      paste(editor);
      break;
    default:
      editor.hooks.ctrlLetter(charCode);
      break;
  }
  s.ctrlPending = false;
  charCode = 0;
}

}  // namespace tallybird::editing
