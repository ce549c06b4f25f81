// SPDX-License-Identifier: MIT
// The reader of Markdown as rendered, on any bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/document_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tallybird::fuzzing::checkDocument({reinterpret_cast<const char*>(data), size},
                                    tallybird::readers::Format::Markdown);
  return 0;
}
