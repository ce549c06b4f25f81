// SPDX-License-Identifier: MIT
// Counting whole files from a terminal: each file is read as its drop reads it (its encoding and
// its line ends) but whole, with no page limit, and in chunks, so memory stays flat whatever
// the file's size.
#pragma once

#include <QString>
#include <optional>

#include "core/text_locale.h"
#include "core/text_tally.h"

namespace tallybird::files {

// The six counts of the text that the file at `path`, dropped alone, gives, over all of it;
// nothing when it is no regular file or cannot be read. The file is read twice: once to
// decide its encoding, once to count it.
[[nodiscard]] std::optional<TallyCounts> countFile(const QString& path, const TextLocale& locale);

// The same for what the standard input gives until its end, which is first copied to a
// temporary file, since deciding the encoding needs all of it.
[[nodiscard]] std::optional<TallyCounts> countStandardInput(const TextLocale& locale);

}  // namespace tallybird::files
