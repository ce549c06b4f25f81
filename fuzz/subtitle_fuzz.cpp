// SPDX-License-Identifier: MIT
// The readers of SubRip and WebVTT, on any bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/document_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tallybird::fuzzing::checkDocument(bytes, tallybird::readers::Format::SubRip);
  tallybird::fuzzing::checkDocument(bytes, tallybird::readers::Format::WebVtt);
  return 0;
}
