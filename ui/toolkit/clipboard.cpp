#include "ui/toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "ui/toolkit/convert.h"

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
  return withCrLfBreaks(QGuiApplication::clipboard()->text(), keep,
                        [](char16_t unit) { return unit == u'\r' || unit == u'\n'; });
}

}  // namespace tallybird::toolkit
