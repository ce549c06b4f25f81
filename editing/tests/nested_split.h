// SPDX-License-Identifier: MIT
// The change handling as the nested procedure states it, kept as the reference the page split
// must equal: every piece is set into the text box, whose change handling runs again inside,
// sharing overflowText with the run that started the split.
#pragma once

#include <QObject>
#include <string>

#include "core/counter_texts.h"
#include "core/doc_name.h"
#include "core/surrogates.h"
#include "editing/page_ops.h"
#include "test_support/editing.h"
#include "toolkit/clipboard.h"

namespace tallybird::editing::testing {

inline void nestedSplit(Editor& editor) {
  EditorState& s = editor.state;
  toolkit::TextBox& box = editor.controls.txtCont;
  s.overflowText = box.text();
  while (s.overflowText.size() > kPageLimit) {
    const std::size_t cut = cutsPair(s.overflowText, kPageLimit) ? kPageLimit - 1 : kPageLimit;
    std::u16string page = s.overflowText.substr(0, cut);
    box.setText(page);
    s.overflowText.erase(0, cut);
    const std::int16_t pagesBefore = s.tabLast;
    eNewTab(editor);
    if (s.tabLast == pagesBefore) {
      s.overflowText = std::move(page);
      break;
    }
    box.setText(s.overflowText);
  }
  box.setText(s.overflowText);
  box.setSelStart(static_cast<int>(box.text().size()));
}

inline void nestedTextChange(Editor& editor) {
  EditorState& s = editor.state;
  toolkit::TextBox& box = editor.controls.txtCont;
  if (box.text().size() > kLongPageLength && !editor.view.countingVisible) {
    editor.view.countingVisible = true;
    editor.hooks.showCounters();
  }
  if (box.text().size() > kPageLimit) nestedSplit(editor);
  if (auto caption = eTitle(s, box.text())) editor.hooks.setCaption(*caption);
  s.pageText[s.tabCurrent] = box.text();
  editor.controls.tmrCont.start();
}

// Makes the harness's text box run the nested handling on every change, and lets the widget
// insert its own pastes whatever their length.
inline void useNestedHandling(EditorHarness& h) {
  QObject::disconnect(&h.txtCont, &toolkit::TextBox::changed, nullptr, nullptr);
  QObject::connect(&h.txtCont, &toolkit::TextBox::changed, &h.txtCont,
                   [&h] { nestedTextChange(h.editor); });
  h.txtCont.setOverlongPasteHandler({}, {});
}

// Ctrl+V as stated: the text before the caret, the whole clipboard text and the rest set into the
// text box at once, then the caret after the pasted text.
inline void nestedPaste(EditorHarness& h) {
  const auto p = static_cast<std::size_t>(h.txtCont.selStart());
  const std::u16string old = h.txtCont.text();
  const std::u16string inserted = toolkit::clipboardText();
  h.txtCont.setText(old.substr(0, p) + inserted + old.substr(p));
  h.txtCont.setSelStart(static_cast<int>(p + inserted.size()));
}

}  // namespace tallybird::editing::testing
