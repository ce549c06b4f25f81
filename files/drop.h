// SPDX-License-Identifier: MIT
// Reading the text files dropped onto the text box.
#pragma once

#include <QStringList>
#include <cstddef>
#include <optional>
#include <string>

#include "core/editor_state.h"

namespace tallybird::files {

// What a drop reads from its files: their text, or nothing and, when it is a document that
// cannot be read, why, as the message to show.
struct DropRead {
  std::optional<std::u16string> text;
  QString failure;  // empty when nothing is to be shown
};

// The text of the dropped files at `paths`, in order, joined with nothing between them: each
// file's lines (ended by CR LF, CR or LF) joined by CR LF, without a final line end. A file
// that is a document (readers/) gives the text its reader reads, its paragraphs as lines. Each file
// is read as UTF-8 or as Windows-1252 by the rule of core/encoding_rule.h, from its first
// 64 KiB. Only the first `keep` characters are kept, and of each file
// only what they can still take is read; a read that would wait ends that file. Nothing when
// a path is not a regular file or a file cannot be read.
[[nodiscard]] DropRead readDrop(const QStringList& paths, std::size_t keep);
// The text of readDrop(), for the drops that show no message.
[[nodiscard]] std::optional<std::u16string> readDroppedFiles(const QStringList& paths,
                                                             std::size_t keep);

// How many characters of a drop are kept: one more than the current page and the free slots
// can take, so that text which does not fit still overflows the pages.
std::size_t dropKeep(const EditorState& state);

}  // namespace tallybird::files
