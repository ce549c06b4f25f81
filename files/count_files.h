// SPDX-License-Identifier: MIT
// Counting whole files from a terminal: each file is read as its drop reads it (its encoding and
// its line ends) but whole, with no page limit, once and in chunks, so memory stays flat
// whatever the file's size.
#pragma once

#include <QString>
#include <optional>

#include "core/text_locale.h"
#include "core/text_tally.h"

namespace tallybird::files {

// The six counts of the text that the file at `path`, dropped alone, gives, over all of it;
// nothing when it is no regular file or cannot be read.
[[nodiscard]] std::optional<TallyCounts> countFile(const QString& path, const TextLocale& locale);

// The same for what the standard input gives until its end.
[[nodiscard]] std::optional<TallyCounts> countStandardInput(const TextLocale& locale);

}  // namespace tallybird::files
