// SPDX-License-Identifier: MIT
// The reader of EPUB, on any bytes: the part before the first NUL byte as the package document
// (its manifest and spine), the rest as the chapter "c.xhtml" it may name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/document_check.h"
#include "test_support/readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = std::min(bytes.find('\0'), bytes.size());
  const std::string epub = tallybird::testing::zipOf({
      {"mimetype", "application/epub+zip", true},
      {"META-INF/container.xml",
       "<container><rootfiles><rootfile full-path=\"p.opf\"/></rootfiles></container>"},
      {"p.opf", bytes.substr(0, cut), true},
      {"c.xhtml", bytes.substr(std::min(cut + 1, bytes.size())), true},
  });
  tallybird::fuzzing::checkDocument(epub, tallybird::readers::Format::Epub);
  return 0;
}
