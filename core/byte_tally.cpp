// SPDX-License-Identifier: MIT
#include "core/byte_tally.h"

#include <utility>

#include "core/utf8.h"
#include "core/windows1252.h"

namespace tallybird {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void add(std::array<std::uint64_t, kUnitClasses>& to,
         const std::array<std::uint64_t, kUnitClasses>& from) {
  for (std::size_t k = 0; k < kUnitClasses; ++k) to[k] += from[k];
}

std::size_t classIndex(const UnitClasses& classes, char16_t unit) {
  return static_cast<std::size_t>(classes.of[unit]);
}

}  // namespace

ByteCounts& ByteCounts::operator+=(const ByteCounts& next) {
  add(ascii, next.ascii);
  add(utf8, next.utf8);
  add(windows1252, next.windows1252);
  if (!firstNonBlank && next.firstNonBlank) firstNonBlank = bytes + *next.firstNonBlank;
  if (next.bytes > 0) lineEndAtEnd = next.lineEndAtEnd;
  bytes += next.bytes;
  utf8Units += next.utf8Units;
  crs += next.crs;
  lfs += next.lfs;
  crLfs += next.crLfs;
  starts += next.starts;
  return *this;
}

ByteTally::ByteTally(const UnitClasses& classes, BytesStart start, CountPath path)
    : classes_(classes),
      path_(path),
      headDone_(start != BytesStart::File),
      started_(start != BytesStart::File),
      sepBefore_(start == BytesStart::AfterLineEnd) {}

void ByteTally::feed(std::string_view bytes) {
  if (!headDone_) {
    const std::size_t taken = std::min(bytes.size(), kByteOrderMark.size() - head_.size());
    head_ += bytes.substr(0, taken);
    bytes.remove_prefix(taken);
    if (head_.size() < kByteOrderMark.size()) return;
    headDone_ = true;
    if (head_ != kByteOrderMark) scan(head_);
  }
  scan(bytes);
}

// A run of bytes from 0x80 on, in the UTF-8 reading; `runEnds` when an ASCII byte or the end
// of the input follows it, so that a sequence it leaves cut is no character.
void ByteTally::decodeRun(std::string_view run, bool runEnds) {
  while (!run.empty()) {
    const utf8::Sequence s = utf8::readSequence(run);
    if (s.kind == utf8::Sequence::Kind::Cut && !runEnds) {
      cut_.assign(run);
      return;
    }
    if (s.kind != utf8::Sequence::Kind::Valid) {
      ++counts_.utf8Units;
      ++counts_.utf8[classIndex(classes_, utf8::kReplacement)];
      run.remove_prefix(1);
      continue;
    }
    if (s.codePoint < 0x10000) {
      ++counts_.utf8Units;
      ++counts_.utf8[classIndex(classes_, static_cast<char16_t>(s.codePoint))];
    } else {
      const char32_t above = s.codePoint - 0x10000;
      counts_.utf8Units += 2;
      ++counts_.utf8[classIndex(classes_, static_cast<char16_t>(0xD800 + (above >> 10)))];
      ++counts_.utf8[classIndex(classes_, static_cast<char16_t>(0xDC00 + (above & 0x3FF)))];
    }
    run.remove_prefix(s.length);
  }
}

void ByteTally::scan(std::string_view bytes) {
  std::size_t runBegin = 0;
  bool inRun = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x80) {
      ++counts_.windows1252[classIndex(classes_, fromWindows1252(b))];
      if (!inRun) runBegin = i;
      inRun = true;
    } else {
      if (inRun || !cut_.empty()) {
        const std::string run =
            std::exchange(cut_, {}) + std::string(bytes.substr(runBegin, inRun ? i - runBegin : 0));
        decodeRun(run, true);
        inRun = false;
      }
      ++counts_.ascii[classIndex(classes_, b)];
    }
    // Words: a separator is a blank or a line end; a word starts at every byte after one
    // that is neither itself. Blanks before the first other byte separate nothing.
    const bool separator = b == ' ' || b == '\r' || b == '\n';
    if (!started_) {
      if (b != ' ') {
        started_ = true;
        counts_.firstNonBlank = counts_.bytes + i;
      }
    } else if (!separator && sepBefore_) {
      ++counts_.starts;
    }
    sepBefore_ = started_ && separator;
    counts_.crs += b == '\r';
    counts_.lfs += b == '\n';
    counts_.crLfs += b == '\n' && crBefore_;
    crBefore_ = b == '\r';
  }
  if (inRun) {
    const std::string run = std::exchange(cut_, {}) + std::string(bytes.substr(runBegin));
    decodeRun(run, false);
  }
  counts_.bytes += bytes.size();
  if (bytes.size() >= 2)
    last_[0] = static_cast<std::uint8_t>(bytes[bytes.size() - 2]);
  else if (bytes.size() == 1)
    last_[0] = last_[1];
  if (!bytes.empty()) last_[1] = static_cast<std::uint8_t>(bytes.back());
}

ByteCounts ByteTally::finish() {
  if (!headDone_) {
    headDone_ = true;
    scan(head_);
  }
  if (!cut_.empty()) decodeRun(std::exchange(cut_, {}), true);
  if (last_[1] == '\n') {
    counts_.lineEndAtEnd = counts_.bytes >= 2 && last_[0] == '\r' ? 2 : 1;
  } else {
    counts_.lineEndAtEnd = counts_.bytes >= 1 && last_[1] == '\r' ? 1 : 0;
  }
  return std::exchange(counts_, {});
}

TallyCounts fileCounts(const ByteCounts& c, Encoding encoding, const UnitClasses& classes) {
  std::array<std::uint64_t, kUnitClasses> byClass = c.ascii;
  std::uint64_t asciiBytes = 0;
  for (const std::uint64_t n : c.ascii) asciiBytes += n;
  const bool utf8 = encoding == Encoding::Utf8;
  add(byClass, utf8 ? c.utf8 : c.windows1252);
  std::uint64_t units = asciiBytes + (utf8 ? c.utf8Units : c.bytes - asciiBytes);
  // Every line end but the last becomes CR LF; the last is left out.
  const std::uint64_t lineEnds = c.crs + c.lfs - c.crLfs;
  const std::uint64_t kept = lineEnds - (c.lineEndAtEnd > 0 ? 1 : 0);
  byClass[classIndex(classes, u'\r')] += kept - c.crs;
  byClass[classIndex(classes, u'\n')] += kept - c.lfs;
  units += 2 * kept - c.crs - c.lfs;
  const bool started =
      c.firstNonBlank && !(c.lineEndAtEnd > 0 && *c.firstNonBlank == c.bytes - c.lineEndAtEnd);
  const auto count = [&byClass](UnitClass kind) { return byClass[static_cast<std::size_t>(kind)]; };
  TallyCounts counts{};
  counts[static_cast<int>(CountKind::Characters)] = units;
  counts[static_cast<int>(CountKind::Letters)] = count(UnitClass::Letter);
  counts[static_cast<int>(CountKind::Digits)] = count(UnitClass::Digit);
  counts[static_cast<int>(CountKind::Spaces)] = count(UnitClass::Blank);
  counts[static_cast<int>(CountKind::Words)] = c.starts + (started ? 1 : 0);
  counts[static_cast<int>(CountKind::Lines)] = count(UnitClass::Return) + 1;
  return counts;
}

}  // namespace tallybird
