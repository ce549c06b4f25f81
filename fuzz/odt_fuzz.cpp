// SPDX-License-Identifier: MIT
// The reader of OpenDocument text, on any bytes: as a flat document, and as the content of a
// package that is otherwise sound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/document_check.h"
#include "test_support/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tallybird::readers::Format;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  tallybird::fuzzing::checkDocument(bytes, Format::Fodt);
  const std::string odt = tallybird::testing::zipOf({
      {"mimetype", "application/vnd.oasis.opendocument.text", true},
      {"content.xml", bytes, true},
  });
  tallybird::fuzzing::checkDocument(odt, Format::Odt);
  return 0;
}
