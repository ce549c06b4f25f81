// SPDX-License-Identifier: MIT
#include "editing/drop.h"

#include "editing/text_change.h"

namespace tallybird::editing {

void dropOnPage(Editor& editor, const QStringList& paths) {
  if (paths.isEmpty()) return;
  std::optional<std::u16string> text = editor.hooks.readDrop(paths);
  if (!text) return;
  setPageText(editor, std::move(*text));
  toolkit::TextBox& box = editor.controls.txtCont;
  // Measures the box again, not the dropped text: after a split the page on screen holds just a
  // part of it.
  box.setSelStart(static_cast<int>(box.text().size()));
}

}  // namespace tallybird::editing
