// SPDX-License-Identifier: MIT
#include "readers/plain_text.h"

#include <libxml/HTMLparser.h>

#include <QByteArrayView>
#include <QStringDecoder>

namespace tallybird::readers {
namespace {

// Turns a file's bytes into characters and one HTML character reference into its text, with no
// error result: what cannot be decoded falls back to another charset, to U+FFFD or to the
// reference unchanged.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

QString decodeText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.remove_prefix(kUtf8ByteOrderMark.size());
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (view.isValidUtf8()) return QString::fromUtf8(view);
  QStringDecoder windows1252("windows-1252");
  return windows1252.decode(view);
}

QString decodeReference(QStringView reference) {
  if (reference.size() < 3 || !reference.startsWith(u'&') || !reference.endsWith(u';')) {
    return reference.toString();
  }
  const QStringView name = reference.sliced(1, reference.size() - 2);
  if (name.startsWith(u'#')) {
    // The size test keeps name[1] in range for "&#;", whose empty digits then fail to parse and
    // give U+FFFD. For "&#xE9;" two characters are dropped and E9 is read in base 16, giving 233.
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    bool ok = false;
    const qulonglong code = name.sliced(hex ? 2 : 1).toULongLong(&ok, hex ? 16 : 10);
    const bool valid =
        ok && code != 0 && code <= kLastCodePoint && (code < 0xD800 || code > 0xDFFF);
    const char32_t c = valid ? static_cast<char32_t>(code) : kReplacement;
    return QString::fromUcs4(&c, 1);
  }
  // Characters outside Latin-1 turn into '?', so a name holding one matches no entity and the
  // reference comes back whole.
  const QByteArray latin = name.toLatin1();
  const htmlEntityDesc* entity =
      htmlEntityLookup(reinterpret_cast<const xmlChar*>(latin.constData()));
  if (entity == nullptr) return reference.toString();
  const auto c = static_cast<char32_t>(entity->value);
  return QString::fromUcs4(&c, 1);
}

}  // namespace tallybird::readers
