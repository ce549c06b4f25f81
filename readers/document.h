// SPDX-License-Identifier: MIT
// What a document reader gives: the document's text, or why it has none, and the bounds every
// reader keeps whatever its input.
#pragma once

#include <cstddef>
#include <string>

#include "readers/format_sniff.h"

namespace tallybird::readers {

enum class ReadError {
  None,
  NotADocument,  // a zip package of no kind the readers know: read it as a text file
  Encrypted,
  Damaged,
  NoText,
  TooLarge,
};

// The text of a document: each paragraph, and each line break within one, ends with LF.
struct ReadResult {
  Format format = Format::Text;  // as the reader found it (a zip package found to be a .docx)
  ReadError error = ReadError::None;
  std::u16string text;  // empty unless error is None
};

inline constexpr std::size_t kMaxDocumentBytes = std::size_t{256} << 20;  // a whole file
inline constexpr std::size_t kMaxTextUnits = std::size_t{32} << 20;       // 64 MiB of text
inline constexpr std::size_t kMaxEntryBytes = std::size_t{64} << 20;      // one inflated entry
inline constexpr std::size_t kMaxInflatedBytes = std::size_t{256} << 20;  // all of a package's
// An entry may inflate to this many times its compressed size, once past kSmallEntryBytes.
inline constexpr std::size_t kMaxInflateRatio = 100;
inline constexpr std::size_t kSmallEntryBytes = std::size_t{1} << 20;

// The untranslated message for `error` (texts.h); nullptr for None and NotADocument.
[[nodiscard]] const char* errorText(ReadError error);

}  // namespace tallybird::readers
