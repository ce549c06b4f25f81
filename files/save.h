// SPDX-License-Identifier: MIT
// Saving the page on screen as "<document name>.txt" in the program's folder.
#pragma once

#include <QString>
#include <string_view>

#include "core/editor_state.h"

class QWidget;

namespace tallybird::files {

enum class SaveResult {
  Written,     // the file holds the page now
  NotWritten,  // no name, or the user kept the existing file; nothing was shown
  Failed,      // the file could not be written; the failure message has been shown
};

// The folder of the running executable, where pages are saved.
QString programFolder();

// The path a page named `docFile` is saved to in `folder`.
QString savePath(const QString& folder, std::u16string_view docFile);

// Sets docFile from docName, replacing the characters file names cannot hold.
void eFiltro(EditorState& state);

// Looks for docFile's file in `folder` and, when the name is taken (by anything, a link that
// leads nowhere too) and is not this window's last save, asks over `owner` whether to replace
// it; sets saveExists and saveOverwrite.
void eBuscar(EditorState& state, const QString& folder, QWidget* owner);

// Saves `pageText` under docName in `folder`: filter, lookup, then an atomic write of the text
// and CR LF in Windows-1252 as a regular file of `folder` (a link at the name is replaced, not
// followed). A failed write shows the failure message over `owner` and leaves any earlier file
// as it was.
[[nodiscard]] SaveResult eSave(EditorState& state, std::u16string_view pageText,
                               const QString& folder, QWidget* owner);

}  // namespace tallybird::files
