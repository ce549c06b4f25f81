// SPDX-License-Identifier: MIT
#include "files/drop_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "files/code_page.h"

namespace tallybird::files {
namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCrLf = "\r\n";
constexpr std::u16string_view kCrLfUnits = u"\r\n";
constexpr char16_t kFirstNonAscii = 0x80;
constexpr char16_t kLastTwoByteUtf8 = 0x07FF;
constexpr std::size_t kLongestCut = 3;  // bytes of a four-byte sequence a chunk can leave cut

// Stateless: each piece is decoded alone, and a sequence cut at its end is invalid.
// ConvertInitialBom: a byte order mark stays a character; the file decides what it means.
constexpr auto kUtf8Flags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

QString decodeUtf8(QStringDecoder& decoder, std::string_view bytes) {
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::u16string_view unitsOf(const QString& s) {
  return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

// How many bytes the UTF-8 sequence that starts with `lead` takes; 1 for a byte that starts
// none.
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  return 1;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Where a sequence that `bytes` ends before its last byte starts; bytes.size() when none.
std::size_t cutSequenceStart(std::string_view bytes) {
  const std::size_t n = bytes.size();
  for (std::size_t back = 1; back <= std::min(kLongestCut, n); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[n - back]);
    if (isContinuation(byte)) continue;
    return sequenceLength(byte) > back ? n - back : n;
  }
  return n;
}

// Whether none of the four 16-bit units packed in `four` is CR or below: a unit below CR + 1
// borrows into its top bit when CR + 1 is taken from it, and no unit here has that bit set.
bool noUnitUpToCr(std::uint64_t four) {
  constexpr std::uint64_t kEachUnit = 0x0001000100010001;
  constexpr std::uint64_t kTopBits = 0x8000800080008000;
  return ((four - (kCr + 1) * kEachUnit) & ~four & kTopBits) == 0;
}

}  // namespace

void DropText::append(std::u16string_view chars) {
  const std::size_t n = std::min(chars.size(), room());
  text_.append(chars.substr(0, n));
  kept_ += n;
}

void DropText::put(std::u16string_view chars) {
  while (!chars.empty() && !full()) {
    const char16_t c = chars.front();
    if (c == kLf && afterCr_) {
      afterCr_ = false;
      chars.remove_prefix(1);
      continue;
    }
    afterCr_ = c == kCr;
    if (std::exchange(pendingLineEnd_, false)) append(kCrLfUnits);
    if (c == kCr || c == kLf) {
      pendingLineEnd_ = true;
      chars.remove_prefix(1);
      continue;
    }
    // The characters up to the next line end, at once, four at a time where none of the four
    // is CR or below: every unit above CR is no line end.
    std::size_t line = 1;
    while (line < chars.size() && chars[line] != kCr && chars[line] != kLf) {
      std::uint64_t four = 0;
      if (line + 4 <= chars.size()) std::memcpy(&four, chars.data() + line, sizeof four);
      line += noUnitUpToCr(four) ? 4 : 1;
    }
    append(chars.substr(0, line));
    chars.remove_prefix(line);
  }
}

void DropText::endFile() {
  pendingLineEnd_ = false;
  afterCr_ = false;
}

std::string_view Utf8Joiner::next(std::string_view chunk) {
  std::string_view bytes = chunk;
  if (!rest_.empty()) {
    joined_ = rest_;
    joined_ += chunk;
    bytes = joined_;
  }
  const std::size_t cut = cutSequenceStart(bytes);
  rest_.assign(bytes.substr(cut));
  return bytes.substr(0, cut);
}

EncodingRule::EncodingRule() : utf8_(QStringConverter::Utf8, kUtf8Flags) {}

void EncodingRule::feed(std::string_view chunk) {
  head_ += chunk.substr(0, kUtf8ByteOrderMark.size() - head_.size());
  tail_ += chunk.substr(chunk.size() - std::min(chunk.size(), kCrLf.size()));
  tail_.erase(0, tail_.size() - std::min(tail_.size(), kCrLf.size()));
  // Invalid UTF-8 without a byte order mark stays Windows-1252, whatever follows.
  if (decide(false) == Encoding::Windows1252) return;
  const std::string_view bytes = joiner_.next(chunk);
  if (QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8()) {
    feedValid(bytes);
    return;
  }
  // After a byte order mark the invalid bytes are read too, each as one character.
  valid_ = false;
  const QString chars = decodeUtf8(utf8_, bytes);
  utf8Chars_ += static_cast<std::size_t>(chars.size());
  if (outsideWindows1252_) return;
  outsideWindows1252_ = std::any_of(chars.begin(), chars.end(), [](QChar c) {
    const char16_t u = c.unicode();
    return u >= kFirstNonAscii && u <= kLastTwoByteUtf8 && !inCp1252(u);
  });
}

// Valid UTF-8 needs no decoding to be judged: each byte but a continuation byte starts a
// character, a four-byte one takes two units, and the characters up to U+07FF are exactly the
// two-byte sequences.
void EncodingRule::feedValid(std::string_view bytes) {
  std::size_t units = 0;
  for (const char byte : bytes) {
    // As signed bytes, continuation bytes are -128..-65 and four-byte leads -16..-12.
    const auto b = static_cast<signed char>(byte);
    units += static_cast<std::size_t>(b >= -64) + static_cast<std::size_t>(b >= -16 && b < 0);
  }
  utf8Chars_ += units;
  if (outsideWindows1252_) return;
  static const std::array<bool, kLastTwoByteUtf8 + 1> kOutside = [] {
    std::array<bool, kLastTwoByteUtf8 + 1> outside{};
    for (char16_t c = kFirstNonAscii; c <= kLastTwoByteUtf8; ++c) outside[c] = !inCp1252(c);
    return outside;
  }();
  // Without branches: a byte that leads no two-byte sequence looks up entry 0, which is false.
  bool outside = false;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const auto next = static_cast<unsigned char>(bytes[i + 1]);
    const bool twoByte = static_cast<unsigned char>(lead - 0xC2) <= 0xDF - 0xC2;
    outside |= kOutside[twoByte ? ((lead & 0x1Fu) << 6) | (next & 0x3Fu) : 0];
  }
  outsideWindows1252_ = outside;
}

bool EncodingRule::startsWithByteOrderMark() const { return head_ == kUtf8ByteOrderMark; }

// One rule for every file, so that a page saved by this program (Windows-1252, ending with
// CR LF) comes back the same and a UTF-8 file from elsewhere still reads as UTF-8:
//  - UTF-8 when the bytes start with the UTF-8 byte order mark;
//  - UTF-8 when they are valid UTF-8 and do not end with CR LF, the shape of a Linux file;
//  - UTF-8 when they are valid UTF-8, end with CR LF, and every character of their UTF-8
//    reading is one Windows-1252 holds or lies above U+07FF: a Windows file of Western text;
//  - Windows-1252 otherwise.
// The known ambiguity: a saved page whose text holds a UTF-8 sequence written as Windows-1252
// characters (such as "Ã©", the bytes of "é") reads back as UTF-8.
Encoding EncodingRule::decide(bool whole) const {
  if (startsWithByteOrderMark()) return Encoding::Utf8;
  // Of a start whose rest is unread, a sequence cut at its end may go on, and its end is
  // not the file's.
  if (!valid_ || (whole && !joiner_.rest().empty())) return Encoding::Windows1252;
  if (whole && tail_ == kCrLf && outsideWindows1252_) return Encoding::Windows1252;
  return Encoding::Utf8;
}

FileDecoder::FileDecoder(Encoding encoding, DropText& out)
    : encoding_(encoding), out_(out), utf8_(QStringConverter::Utf8, kUtf8Flags) {}

void FileDecoder::putUtf8(std::string_view bytes) {
  const QString chars = decodeUtf8(utf8_, bytes);
  std::u16string_view units = unitsOf(chars);
  if (atStart_ && !units.empty()) {
    atStart_ = false;
    if (units.front() == kByteOrderMark) units.remove_prefix(1);
  }
  out_.put(units);
}

void FileDecoder::feed(std::string_view chunk) {
  if (out_.full()) return;
  if (encoding_ == Encoding::Utf8) {
    putUtf8(joiner_.next(chunk));
    return;
  }
  std::u16string chars(chunk.size(), u'\0');
  std::transform(chunk.begin(), chunk.end(), chars.begin(),
                 [](char b) { return fromCp1252(static_cast<unsigned char>(b)); });
  out_.put(chars);
}

void FileDecoder::finish() {
  if (encoding_ == Encoding::Utf8 && !out_.full()) putUtf8(joiner_.rest());
  out_.endFile();
}

}  // namespace tallybird::files
