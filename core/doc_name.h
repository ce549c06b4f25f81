// SPDX-License-Identifier: MIT
// The document name taken from the page on screen, and the window caption that shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/editor_state.h"

namespace tallybird {

inline constexpr std::u16string_view kCaptionPrefix = u"Tallybird | ";
inline constexpr std::size_t kNameLimit = 15;  // characters taken from a text without blanks

// The document name of `text`: its first word, its first 15 characters when it holds no blank
// (16 when the 15th is the first half of a surrogate pair), "Nuevo" when empty, and empty when
// it holds only blanks and line breaks.
std::u16string docNameOf(std::u16string_view text);

// Derives docName from the text on screen; returns the new window caption while the page
// captioned "1" (slot tabLast) is current, and nothing when the caption stays.
[[nodiscard]] std::optional<std::u16string> eTitle(EditorState& state, std::u16string_view text);

}  // namespace tallybird
