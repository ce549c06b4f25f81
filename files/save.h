// SPDX-License-Identifier: MIT
// Saving the page on screen as "<document name>.txt" in the program's folder.
#pragma once

#include <QString>
#include <string_view>

#include "core/editor_state.h"
#include "files/save_folder.h"

class QWidget;

namespace tallybird::files {

enum class SaveResult {
  Written,     // the file holds the page now
  NotWritten,  // no name, or the user kept the existing file; nothing was shown
  Failed,      // the file could not be written; the failure message has been shown
};

// The folder of the running executable.
[[nodiscard]] QString programFolder();

// The path a page named `docFile` is saved to in `folder`.
[[nodiscard]] QString savePath(const QString& folder, std::u16string_view docFile);

// Sets docFile from docName, replacing the characters file names cannot hold.
void eFiltro(EditorState& state);

// What the lookup found, and so whether the save writes.
enum class SaveLookup {
  NotFound,  // nothing has the name: the save writes a new file
  Replace,   // something has it, and may be replaced: this window saved it last, or the user
             // said Yes
  Keep,      // something has it, and the user said No: the save writes nothing
};

// Looks for docFile's file in the open folder `folder` and, when the name is taken (by
// anything, a link that leads nowhere too) and is not this window's last save, asks over
// `owner` whether to replace it.
[[nodiscard]] SaveLookup eBuscar(const EditorState& state, int folder, QWidget* owner);

// Saves `pageText` under docName in `folder`, which the first save makes where it is one to be
// made: filter, lookup, then the write of the text and CR LF in Windows-1252 as a regular file
// of `folder` (a link at the name is replaced, not followed; an existing file keeps its owner,
// group and permissions). A failed write shows the failure message over `owner`.
[[nodiscard]] SaveResult eSave(EditorState& state, std::u16string_view pageText, SaveFolder& folder,
                               QWidget* owner);

}  // namespace tallybird::files
