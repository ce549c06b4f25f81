// SPDX-License-Identifier: MIT
#include "files/drop_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/utf8.h"
#include "files/code_page.h"

namespace tallybird::files {
namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr std::u16string_view kCrLfUnits = u"\r\n";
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

// Where a sequence that `bytes` ends before its last byte starts; bytes.size() when none.
std::size_t cutSequenceStart(std::string_view bytes) {
  const std::size_t n = bytes.size();
  for (std::size_t back = 1; back <= std::min(kLongestCut, n); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[n - back]);
    if (utf8::isContinuation(byte)) continue;
    return utf8::sequenceLength(byte) > back ? n - back : n;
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

// Each byte but a continuation byte of a valid sequence is one unit, and a four-byte sequence
// is two; ASCII, by far the most of most texts, is taken eight bytes at a time.
void Utf8Length::feed(std::string_view chunk) {
  std::string joined;
  if (!cut_.empty()) {
    joined = std::exchange(cut_, {});
    joined += chunk;
    chunk = joined;
  }
  while (!chunk.empty()) {
    std::uint64_t eight = 0;
    if (chunk.size() >= sizeof eight) std::memcpy(&eight, chunk.data(), sizeof eight);
    if (chunk.size() >= sizeof eight && (eight & 0x8080808080808080U) == 0) {
      units_ += sizeof eight;
      chunk.remove_prefix(sizeof eight);
      continue;
    }
    const utf8::Sequence s = utf8::readSequence(chunk);
    if (s.kind == utf8::Sequence::Kind::Cut) {
      cut_.assign(chunk);
      return;
    }
    units_ += s.kind == utf8::Sequence::Kind::Valid && s.length == 4 ? 2 : 1;
    chunk.remove_prefix(s.kind == utf8::Sequence::Kind::Valid ? s.length : 1);
  }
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
