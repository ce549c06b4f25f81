// SPDX-License-Identifier: MIT
#include "editing/text_change.h"

#include "core/counter_texts.h"
#include "core/doc_name.h"
#include "core/page_split.h"
#include "editing/page_ops.h"

namespace tallybird::editing {
namespace {

// Places an overlong text over the pages, worked out on the text, then shows the result: the
// tabs, then the page left on screen, set into the text box once, then the limit message, so
// that the window behind the message already shows what stays.
void placeOverlong(Editor& editor, std::u16string_view text) {
  EditorState& s = editor.state;
  toolkit::TextBox& box = editor.controls.txtCont;
  const std::int16_t lastBefore = s.tabLast;
  PageSplit split = splitOverlong(s, text);
  if (split.caption) editor.hooks.setCaption(*split.caption);
  if (s.tabLast != lastBefore) {
    showOpenedTabs(editor, lastBefore);
    editor.hooks.applyCountersBar();
  }
  box.setText(std::move(split.shown), toolkit::TextBox::CaretAfterSet::AtEnd);
  if (split.limitReached) sayPageLimit(editor);
  box.setSelStart(static_cast<int>(box.text().size()));
}

// The change handling for `text`, the page's new text: the one the text box holds, or an
// overlong one that the text box has not taken.
void handleChange(Editor& editor, std::u16string_view text) {
  EditorState& s = editor.state;
  toolkit::TextBox& box = editor.controls.txtCont;
  if (text.size() > kLongPageLength && !editor.view.countingVisible) {
    editor.view.countingVisible = true;
    editor.hooks.showIndicator();
  }
  if (text.size() > kPageLimit) placeOverlong(editor, text);  // `text` is not read after this
  if (auto caption = eTitle(s, box.text())) editor.hooks.setCaption(*caption);
  s.pageText[s.tabCurrent] = box.text();
  editor.controls.tmrCont.start();
}

}  // namespace

void onTextChange(Editor& editor) { handleChange(editor, editor.controls.txtCont.text()); }

void setPageText(Editor& editor, std::u16string text) {
  if (text.size() > kPageLimit) {
    handleChange(editor, text);
  } else {
    editor.controls.txtCont.setText(std::move(text));
  }
}

}  // namespace tallybird::editing
