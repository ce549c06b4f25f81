#include "files/drop.h"

#include "ui/toolkit/text_box.h"

namespace tallybird::files {

void dropFiles(toolkit::TextBox& txtCont, const EditorState& state, const QStringList& paths) {
  if (paths.isEmpty()) return;
  std::optional<std::u16string> text = readDroppedFiles(paths, dropKeep(state));
  if (!text) return;
  txtCont.setText(std::move(*text));
  txtCont.setSelStart(static_cast<int>(txtCont.text().size()));
}

}  // namespace tallybird::files
