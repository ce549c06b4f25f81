// SPDX-License-Identifier: MIT
#include "contar/editor.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace tallybird::contar {

// Locates the editor from the running executable's own link, so the working directory and PATH
// play no part, then replaces the process with it.
std::string editorPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = self.parent_path();
  const std::filesystem::path beside = folder / "tallybird-editor";
  if (::access(beside.c_str(), X_OK) == 0) return beside;
  // Not tested for existence: from /usr/bin it gives /usr/libexec/tallybird/tallybird-editor, and
  // a missing file shows when execv fails.
  return (folder.parent_path() / "libexec" / "tallybird" / "tallybird-editor").lexically_normal();
}

void runEditor(char** argv) {
  const std::string editor = editorPath();
  if (!editor.empty()) ::execv(editor.c_str(), argv);
}

}  // namespace tallybird::contar
