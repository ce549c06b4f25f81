#include "files/drop_text.h"

#include <cstring>

#include "files/code_page.h"

namespace tallybird::files {
namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr std::size_t kWord = sizeof(std::uint64_t);  // bytes tested at once for ASCII
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

}  // namespace

void DropText::append(char16_t c) {
  if (!full()) text_.push_back(c);
}

void DropText::appendPendingLineEnd() {
  if (!pendingLineEnd_) return;
  pendingLineEnd_ = false;
  append(kCr);
  append(kLf);
}

void DropText::put(char16_t c) {
  if (c == kLf && afterCr_) {
    afterCr_ = false;
    return;
  }
  afterCr_ = c == kCr;
  appendPendingLineEnd();
  if (c == kCr || c == kLf) {
    pendingLineEnd_ = true;
    return;
  }
  append(c);
}

void DropText::endFile() {
  pendingLineEnd_ = false;
  afterCr_ = false;
}

Utf8Decoder::Step Utf8Decoder::feed(unsigned char byte) {
  if (need_ > 0) {
    if (byte < low_ || byte > high_) {
      need_ = 0;
      low_ = 0x80;
      high_ = 0xBF;
      return Step::Invalid;
    }
    low_ = 0x80;
    high_ = 0xBF;
    codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
    return --need_ == 0 ? Step::Char : Step::More;
  }
  if (byte < 0x80) {
    codePoint_ = byte;
    return Step::Char;
  }
  if (byte >= 0xC2 && byte <= 0xDF) {
    need_ = 1;
    codePoint_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    need_ = 2;
    codePoint_ = byte & 0x0F;
    if (byte == 0xE0) low_ = 0xA0;   // no overlong forms
    if (byte == 0xED) high_ = 0x9F;  // no surrogates
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    need_ = 3;
    codePoint_ = byte & 0x07;
    if (byte == 0xF0) low_ = 0x90;   // no overlong forms
    if (byte == 0xF4) high_ = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return Step::Invalid;
  }
  return Step::More;
}

void Utf8Check::feed(std::string_view chunk) {
  std::size_t i = 0;
  while (valid_ && i < chunk.size()) {
    if (decoder_.atBoundary() && chunk.size() - i >= kWord) {
      std::uint64_t word;
      std::memcpy(&word, chunk.data() + i, kWord);
      if ((word & kHighBits) == 0) {
        i += kWord;
        continue;
      }
    }
    valid_ = decoder_.feed(static_cast<unsigned char>(chunk[i])) != Utf8Decoder::Step::Invalid;
    ++i;
  }
}

void FileDecoder::putCodePoint(char32_t c) {
  const bool bom = first_ && c == kByteOrderMark;
  first_ = false;
  if (bom) return;
  if (c < kFirstSupplementary) {
    out_.put(static_cast<char16_t>(c));
    return;
  }
  c -= kFirstSupplementary;
  out_.put(static_cast<char16_t>(0xD800 + (c >> 10)));
  out_.put(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

void FileDecoder::feed(std::string_view chunk) {
  for (char b : chunk) {
    if (out_.full()) return;
    const auto byte = static_cast<unsigned char>(b);
    if (!utf8_) {
      out_.put(fromCp1252(byte));
      continue;
    }
    switch (decoder_.feed(byte)) {
      case Utf8Decoder::Step::Char:
        putCodePoint(decoder_.codePoint());
        break;
      case Utf8Decoder::Step::Invalid:
        putCodePoint(kReplacement);
        break;
      case Utf8Decoder::Step::More:
        break;
    }
  }
}

}  // namespace tallybird::files
