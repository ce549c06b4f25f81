// SPDX-License-Identifier: MIT
// What every reader holds to on any input: it ends; its text is empty when it reports an
// error; a text ends with a line break and stays within the bound; and the same input reads
// the same again.
#pragma once

#include <string_view>

#include "fuzz/fuzz_check.h"
#include "readers/read_document.h"

namespace tallybird::fuzzing {

inline void checkDocument(std::string_view bytes, readers::Format format) {
  using readers::ReadError;
  const readers::ReadResult first = readers::readDocument(bytes, format);
  require(first.error == ReadError::None || first.text.empty(), "an error gives no text");
  require(first.text.empty() || first.text.back() == u'\n', "the text ends with a line break");
  require(first.text.size() <= readers::kMaxTextUnits, "the text stays within its bound");
  const bool package = format == readers::Format::Zip || format == readers::Format::Docx ||
                       format == readers::Format::Odt || format == readers::Format::Epub;
  require(package || first.format == format, "only a package's format is found inside it");
  const readers::ReadResult again = readers::readDocument(bytes, format);
  require(again.error == first.error && again.text == first.text, "a reading is repeatable");
}

}  // namespace tallybird::fuzzing
