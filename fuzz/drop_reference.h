// SPDX-License-Identifier: MIT
// What a dropped file must read as, worked out on the whole file at once in the plainest way:
// the reference the drop targets hold the decoder to.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <string>
#include <string_view>

#include "files/code_page.h"
#include "files/drop_text.h"

namespace tallybird::fuzzing {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline QByteArrayView bytesView(std::string_view bytes) {
  return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

// Whether `chars` hold a character above ASCII and below U+0800 that Windows-1252 lacks.
inline bool outsideWindows1252(const QString& chars) {
  return std::any_of(chars.begin(), chars.end(), [](QChar c) {
    return c.unicode() >= 0x80 && c.unicode() <= 0x7FF && !files::inCp1252(c.unicode());
  });
}

// The encoding rule, applied to a whole file: its first 64 KiB are valid when some start of the
// file from 64 KiB to three bytes more is, which holds the character across the edge whole.
inline files::Encoding encodingOfWhole(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) return files::Encoding::Utf8;
  if (bytes.size() > kEncodingWindow) {
    for (std::size_t end = kEncodingWindow; end <= std::min(bytes.size(), kEncodingWindow + 3);
         ++end) {
      if (bytesView(bytes.substr(0, end)).isValidUtf8()) return files::Encoding::Utf8;
    }
    return files::Encoding::Windows1252;
  }
  if (!bytesView(bytes).isValidUtf8()) return files::Encoding::Windows1252;
  if (!bytes.ends_with("\r\n")) return files::Encoding::Utf8;
  return outsideWindows1252(QString::fromUtf8(bytesView(bytes))) ? files::Encoding::Windows1252
                                                                 : files::Encoding::Utf8;
}

// The characters of a whole file decoded at once; Qt's decoder skips a byte order mark that
// starts it.
inline std::u16string charsOfWhole(std::string_view bytes, files::Encoding encoding) {
  if (encoding == files::Encoding::Windows1252) return files::decodeCp1252(bytes);
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  return QString(decoder.decode(bytesView(bytes))).toStdU16String();
}

// A file's characters with each line end (CR LF, CR or LF) as CR LF, but the one that ends
// the file dropped.
inline std::u16string withLineEnds(std::u16string_view chars) {
  std::u16string text;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] != u'\r' && chars[i] != u'\n') {
      text += chars[i];
      continue;
    }
    if (chars[i] == u'\r' && i + 1 < chars.size() && chars[i + 1] == u'\n') ++i;
    if (i + 1 < chars.size()) text += u"\r\n";
  }
  return text;
}

}  // namespace tallybird::fuzzing
