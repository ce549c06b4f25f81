// SPDX-License-Identifier: MIT
// What the readers of text formats (Markdown, subtitles) share: the file's characters and
// HTML's character references.
#pragma once

#include <QString>
#include <string_view>

namespace tallybird::readers {

// The characters of a text file: UTF-8 when its bytes are valid UTF-8 (a byte order mark
// left out), otherwise Windows-1252.
[[nodiscard]] QString decodeText(std::string_view bytes);

// The character a reference such as "&amp;", "&#233;" or "&#xE9;" stands for; the reference
// itself when it names none.
[[nodiscard]] QString decodeReference(QStringView reference);

}  // namespace tallybird::readers
