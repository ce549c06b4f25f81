#include "files/drop.h"

#include "ui/toolkit/text_box.h"

namespace tallybird::files {

void dropFiles(toolkit::TextBox& txtCont, const EditorState& state, const QStringList& paths,
               const std::function<void(std::u16string)>& setPageText) {
  if (paths.isEmpty()) return;
  std::optional<std::u16string> text = readDroppedFiles(paths, dropKeep(state));
  if (!text) return;
  setPageText(std::move(*text));
  txtCont.setSelStart(static_cast<int>(txtCont.text().size()));
}

}  // namespace tallybird::files
