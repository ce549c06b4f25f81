// SPDX-License-Identifier: MIT
#include "core/encoding_rule.h"

#include <algorithm>
#include <utility>

#include "core/utf8.h"
#include "core/windows1252.h"

namespace tallybird {
namespace {

// Decides a file's encoding from chunks of any size. feed keeps the first three bytes, the last
// two and a sequence cut by the chunk's end, and hands the window's bytes to judge, which notes
// invalid sequences and characters Windows-1252 lacks. decide weighs these notes, the byte order
// mark first.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kLastTwoByte = 0x07FF;

}  // namespace

void EncodingRule::feed(std::string_view bytes) {
  if (bytes.empty() || decided()) return;
  head_ += bytes.substr(0, kByteOrderMark.size() - std::min(head_.size(), kByteOrderMark.size()));
  // A one-byte chunk moves the previous last byte down, so a CR LF split between two chunks is
  // still seen.
  last_[0] = bytes.size() >= 2 ? static_cast<unsigned char>(bytes[bytes.size() - 2]) : last_[1];
  last_[1] = static_cast<unsigned char>(bytes.back());
  // Past the window only the rest of a sequence begun inside it is read.
  constexpr std::uint64_t kRead = kEncodingWindow + utf8::kLongestSequence - 1;
  // fed_ already includes the bytes held in cut_: with 10 fed and 2 of them cut, the joined piece
  // starts at offset 8.
  const std::uint64_t begin = fed_ - cut_.size();
  const std::size_t taken =
      fed_ < kRead ? static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), kRead - fed_))
                   : 0;
  fed_ += bytes.size();
  std::string joined = std::exchange(cut_, {});
  joined += bytes.substr(0, taken);
  judge(joined, begin);
}

void EncodingRule::judge(std::string_view bytes, std::uint64_t begin) {
  for (std::uint64_t at = begin; !bytes.empty() && at < kEncodingWindow;) {
    const utf8::Sequence s = utf8::readSequence(bytes);
    if (s.kind == utf8::Sequence::Kind::Cut) {
      cut_.assign(bytes);
      return;
    }
    if (s.kind == utf8::Sequence::Kind::Invalid) {
      invalid_ = true;
      return;
    }
    if (s.length == 2 && s.codePoint <= kLastTwoByte &&
        !inWindows1252(static_cast<char16_t>(s.codePoint))) {
      outsideWindows1252_ = true;
    }
    bytes.remove_prefix(s.length);
    at += s.length;
  }
}

bool EncodingRule::decided() const {
  if (head_ == kByteOrderMark || invalid_) return true;
  // At exactly kEncodingWindow bytes the file may still end there and the CR LF test would apply;
  // one more byte rules that out.
  return fed_ > kEncodingWindow && cut_.empty();
}

Encoding EncodingRule::decide() const {
  if (head_ == kByteOrderMark) return Encoding::Utf8;
  if (invalid_) return Encoding::Windows1252;
  // A sequence left cut at the end of the file reads as U+FFFD.
  if (!cut_.empty()) return Encoding::Windows1252;
  if (fed_ > kEncodingWindow) return Encoding::Utf8;
  const bool endsWithCrLf = fed_ >= 2 && last_[0] == '\r' && last_[1] == '\n';
  return endsWithCrLf && outsideWindows1252_ ? Encoding::Windows1252 : Encoding::Utf8;
}

}  // namespace tallybird
