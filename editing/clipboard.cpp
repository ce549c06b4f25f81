/*
 * Carries text between the editor and the system clipboard, changing line ends on the way: CR LF
 * becomes LF going out, and CR LF, a lone CR or a lone LF becomes CR LF coming in.
 */
#include "editing/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tallybird::editing {

void copyToClipboard(std::u16string_view text) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  clipboard.clear();
  std::u16string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR with no LF after it is kept.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    lines += text[i];
  }
  clipboard.setText(QString::fromStdU16String(lines));
}

std::u16string clipboardText() {
  const std::u16string raw = QGuiApplication::clipboard()->text().toStdU16String();
  std::u16string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == u'\r' || raw[i] == u'\n') {
      // Steps over the LF of a pair, which would otherwise add a second line end.
      if (raw[i] == u'\r' && i + 1 < raw.size() && raw[i + 1] == u'\n') ++i;
      text += u"\r\n";
    } else {
      text += raw[i];
    }
  }
  return text;
}

}  // namespace tallybird::editing
