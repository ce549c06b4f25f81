// SPDX-License-Identifier: MIT
#include "toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "toolkit/convert.h"

namespace tallybird::toolkit {

// The text goes over as its own units: a leading U+FEFF or U+FFFE is a character of the page,
// not a byte order mark.
QString clipboardForm(std::u16string_view text) {
  std::u16string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    lines += text[i];
  }
  return toQString(lines);
}

void copyToClipboard(std::u16string_view text) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  clipboard.clear();
  clipboard.setText(clipboardForm(text));
}

// The text between line ends goes over a run at a time.
std::u16string clipboardText(std::size_t keep) {
  const QString raw = QGuiApplication::clipboard()->text();
  const std::u16string_view held = unitsOf(raw);
  std::u16string text;
  text.reserve(std::min(held.size(), keep));
  for (std::size_t at = 0; at < held.size() && text.size() < keep;) {
    std::size_t end = at;
    while (end < held.size() && held[end] != u'\r' && held[end] != u'\n') ++end;
    text.append(held.substr(at, end - at));
    if (end == held.size()) break;
    text += u"\r\n";
    at = end + (held.substr(end, 2) == u"\r\n" ? 2 : 1);
  }
  text.resize(std::min(text.size(), keep));
  return text;
}

}  // namespace tallybird::toolkit
