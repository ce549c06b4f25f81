#include "editing/text_change.h"

#include "core/counter_texts.h"
#include "core/doc_name.h"
#include "editing/page_ops.h"

namespace tallybird::editing {
namespace {

// Places an overlong text: full pages go to new pages right of the current one, the last
// piece stays on screen. Nested runs of the change handling share overflowText, so when the
// remainder set in the loop is itself overlong, the nested run places all of it and leaves
// only the last piece, which ends this loop too.
void splitPage(Editor& editor) {
  EditorState& s = editor.state;
  toolkit::TextBox& box = editor.controls.txtCont;
  s.overflowText = box.text();
  while (s.overflowText.size() > kPageLimit) {
    std::u16string page = s.overflowText.substr(0, kPageLimit);
    box.setText(page);
    s.overflowText.erase(0, kPageLimit);
    const std::int16_t pagesBefore = s.tabLast;
    eNewTab(editor);
    if (s.tabLast == pagesBefore) {  // nine pages: the rest of the text is discarded
      s.overflowText = std::move(page);
      break;
    }
    box.setText(s.overflowText);
  }
  box.setText(s.overflowText);
  box.setSelStart(static_cast<int>(box.text().size()));
}

}  // namespace

void onTextChange(Editor& editor) {
  EditorState& s = editor.state;
  toolkit::TextBox& box = editor.controls.txtCont;

  if (box.text().size() > kLongPageLength && !editor.view.countingVisible) {
    editor.view.countingVisible = true;
    editor.hooks.showCounters();
  }
  if (box.text().size() > kPageLimit) splitPage(editor);
  if (auto caption = eTitle(s, box.text())) editor.hooks.setCaption(*caption);
  s.pageText[s.tabCurrent] = box.text();
  editor.controls.tmrCont.start();
}

}  // namespace tallybird::editing
