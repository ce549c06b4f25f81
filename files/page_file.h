// SPDX-License-Identifier: MIT
// The bytes of a saved page.
#pragma once

#include <string>
#include <string_view>

#include "files/code_page.h"

namespace tallybird::files {

// The file a page is saved as: its text in Windows-1252, then CR LF.
[[nodiscard]] inline std::string pageFileBytes(std::u16string_view pageText) {
  return encodeCp1252(pageText) + "\r\n";
}

}  // namespace tallybird::files
