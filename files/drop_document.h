// SPDX-License-Identifier: MIT
// A dropped file that is a document (.docx, .pdf, Markdown...) gives the text its reader reads.
#pragma once

#include <QString>

#include "files/drop_text.h"
#include "files/os_file.h"

namespace tallybird::files {

enum class DocumentDrop {
  NotADocument,  // read the file as text
  Read,          // its text is added
  Failed,        // it cannot be read
};

// When the file `path`, open as `file`, is a document, adds its text to `text` as one dropped
// file, or sets `failure` to why it cannot be read (empty for a read error, which shows
// nothing). Reads at offsets, so that a file found to be no document is read from its start.
[[nodiscard]] DocumentDrop dropDocument(ReadOnlyFile& file, const QString& path, DropText& text,
                                        QString& failure);

}  // namespace tallybird::files
