// SPDX-License-Identifier: MIT
#include "core/doc_name.h"

#include "core/surrogates.h"
#include "core/texts.h"

namespace tallybird {
namespace {

// Length of the separator at `i`: 1 for a blank, 2 for a CR LF pair, 0 for anything else.
std::size_t separatorAt(std::u16string_view text, std::size_t i) {
  if (text[i] == u' ') return 1;
  if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') return 2;
  return 0;
}

}  // namespace

std::u16string docNameOf(std::u16string_view text) {
  if (text.empty()) return std::u16string(texts::kNewDocument);

  std::size_t begin = 0;
  bool anySeparator = false;
  while (begin < text.size()) {
    const std::size_t sep = separatorAt(text, begin);
    if (sep == 0) break;
    anySeparator = true;
    begin += sep;
  }
  std::size_t end = begin;
  while (end < text.size() && separatorAt(text, end) == 0) ++end;
  if (end < text.size()) anySeparator = true;

  if (!anySeparator) {
    // The cut keeps a character whole: an emoji across it stays in the name.
    const std::size_t length = cutsPair(text, kNameLimit) ? kNameLimit + 1 : kNameLimit;
    return std::u16string(text.substr(0, length));
  }
  return std::u16string(text.substr(begin, end - begin));
}

std::optional<std::u16string> eTitle(EditorState& state, std::u16string_view text) {
  state.docName = docNameOf(text);
  if (state.tabCurrent != state.tabLast) return std::nullopt;
  return std::u16string(kCaptionPrefix) + state.docName;
}

}  // namespace tallybird
