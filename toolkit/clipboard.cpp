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

std::u16string clipboardText(std::size_t keep) {
  const QString raw = QGuiApplication::clipboard()->text();
  std::u16string text;
  text.reserve(std::min(static_cast<std::size_t>(raw.size()), keep));
  for (qsizetype i = 0; i < raw.size() && text.size() < keep; ++i) {
    if (raw[i] == u'\r' || raw[i] == u'\n') {
      if (raw[i] == u'\r' && i + 1 < raw.size() && raw[i + 1] == u'\n') ++i;
      text += u"\r\n";
    } else {
      text += raw[i].unicode();
    }
  }
  text.resize(std::min(text.size(), keep));
  return text;
}

}  // namespace tallybird::toolkit
