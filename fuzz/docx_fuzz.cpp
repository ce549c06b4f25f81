// SPDX-License-Identifier: MIT
// The reader of .docx, on any bytes: as the whole package, and as its document part in a
// package that is otherwise sound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/document_check.h"
#include "test_support/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tallybird::readers::Format;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  tallybird::fuzzing::checkDocument(bytes, Format::Zip);
  const std::string docx = tallybird::testing::zipOf({
      {"_rels/.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"r\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
       "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
      {"word/document.xml", bytes, true},
  });
  tallybird::fuzzing::checkDocument(docx, Format::Zip);
  return 0;
}
