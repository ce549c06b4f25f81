// SPDX-License-Identifier: MIT
#include "core/byte_tally.h"

#include <bit>
#include <utility>

#include "core/utf8.h"
#include "core/windows1252.h"

namespace tallybird {
namespace {

// Tallies bytes by class for two readings at a time, then turns the tallies into the six figures
// of a text. feed holds a file's first three bytes until the mark is ruled in or out, and scan
// shares the rest between a vector scan and scanScalar, which hand each other the word, CR and
// sequence state. Runs from 0x80 on go from scanScalar to decodeRun, which leaves an incomplete
// sequence in cut_ for the next bytes. finish comes last, as it settles what head_ and cut_ still
// hold; its counts join with += in file order before fileCounts reads them.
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
  // Needs the old value of bytes, so it comes before the sum below: with 10 bytes here and a
  // position of 3 in next, the result is 13.
  if (!firstNonBlank && next.firstNonBlank) firstNonBlank = bytes + *next.firstNonBlank;
  // An empty run says 0 here, which must not hide the line end that the bytes before it finished
  // with.
  if (next.bytes > 0) lineEndAtEnd = next.lineEndAtEnd;
  bytes += next.bytes;
  utf8Units += next.utf8Units;
  crs += next.crs;
  lfs += next.lfs;
  crLfs += next.crLfs;
  starts += next.starts;
  return *this;
}

namespace {

// The letters outside ASCII a vector path compares with, when the classes allow a vector path
// at all: ASCII classed as usual, every other unit a letter or nothing, the letters among
// them few and below U+0800 (each then a two-byte sequence).
std::optional<bytescan::Letters> vectorLetters(const UnitClasses& classes) {
  // LF has to be classed Other here, because addVectorSums files under Other the ASCII bytes that
  // are no letter, digit, blank or CR.
  for (char16_t c = 0; c < 0x80; ++c) {
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    const UnitClass usual = letter                   ? UnitClass::Letter
                            : c >= u'0' && c <= u'9' ? UnitClass::Digit
                            : c == u' '              ? UnitClass::Blank
                            : c == u'\r'             ? UnitClass::Return
                                                     : UnitClass::Other;
    if (classes.of[c] != usual) return std::nullopt;
  }
  bytescan::Letters letters;
  for (std::size_t c = 0x80; c < classes.of.size(); ++c) {
    const UnitClass kind = classes.of[c];
    if (kind == UnitClass::Other) continue;
    // Refusing letters above U+07FF also keeps U+FFFD out of them, so the vector path can count
    // invalid bytes as Other.
    if (kind != UnitClass::Letter || c > 0x7FF || letters.utf8Count == bytescan::kMostLetters) {
      return std::nullopt;
    }
    // U+00F1 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x31 = 0xB1, its two UTF-8 bytes.
    letters.utf8[letters.utf8Count++] = {static_cast<unsigned char>(0xC0 | (c >> 6)),
                                         static_cast<unsigned char>(0x80 | (c & 0x3F))};
  }
  for (unsigned b = 0x80; b <= 0xFF; ++b) {
    if (classes.of[fromWindows1252(static_cast<unsigned char>(b))] != UnitClass::Letter) continue;
    if (letters.windows1252Count == bytescan::kMostLetters) return std::nullopt;
    letters.windows1252[letters.windows1252Count++] = static_cast<unsigned char>(b);
  }
  return letters;
}

// Worked out once for the classes last used on this thread.
const std::optional<bytescan::Letters>& cachedVectorLetters(const UnitClasses& classes) {
  thread_local const UnitClasses* last = nullptr;
  thread_local std::optional<bytescan::Letters> letters;
  if (last != &classes) {
    letters = vectorLetters(classes);
    last = &classes;
  }
  return letters;
}

// A null result sends scan to the scalar path for all its bytes.
bytescan::Scan vectorScanFor(CountPath path) {
#if defined(__x86_64__)
  if (!countPathAvailable(path)) return nullptr;
  if (path == CountPath::Avx2) return bytescan::scanAvx2;
  if (path == CountPath::Sse2) return bytescan::scanSse2;
#endif
  return nullptr;
}

}  // namespace

// A piece from inside a file looks for no mark and counts as started, since a byte other than a
// blank comes before it. After a line end sepBefore_ is set, so a word at the piece's first byte
// counts in starts.
ByteTally::ByteTally(const UnitClasses& classes, BytesStart start, CountPath path)
    : classes_(classes),
      headDone_(start != BytesStart::File),
      started_(start != BytesStart::File),
      sepBefore_(start == BytesStart::AfterLineEnd) {
  const std::optional<bytescan::Letters>& letters = cachedVectorLetters(classes);
  if (!letters) return;
  vectorScan_ = vectorScanFor(path);
  letters_ = *letters;
}

void ByteTally::feed(std::string_view bytes) {
  // The mark may arrive split: after EF BB nothing is counted yet, and BF 61 then completes the
  // mark and leaves only the 61 to scan.
  if (!headDone_) {
    const std::size_t taken = std::min(bytes.size(), kByteOrderMark.size() - head_.size());
    head_ += bytes.substr(0, taken);
    bytes.remove_prefix(taken);
    if (head_.size() < kByteOrderMark.size()) return;
    headDone_ = true;
    if (head_ != kByteOrderMark) scanScalar(head_);
  }
  scan(bytes);
}

// A run of bytes from 0x80 on, in the UTF-8 reading; `runEnds` when an ASCII byte or the end
// of the input follows it, so that a sequence it leaves cut is no character.
void ByteTally::decodeRun(std::string_view run, bool runEnds) {
  while (!run.empty()) {
    const utf8::Sequence s = utf8::readSequence(run);
    // A cut sequence is kept only while more bytes may complete it; with runEnds it falls through
    // and counts as U+FFFD, a byte at a time.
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
      // A code point above U+FFFF counts as its two surrogates, each under its own class: U+1F600
      // leaves 0xF600, which gives 0xD83D and 0xDE00.
      const char32_t above = s.codePoint - 0x10000;
      counts_.utf8Units += 2;
      ++counts_.utf8[classIndex(classes_, static_cast<char16_t>(0xD800 + (above >> 10)))];
      ++counts_.utf8[classIndex(classes_, static_cast<char16_t>(0xDC00 + (above & 0x3FF)))];
    }
    run.remove_prefix(s.length);
  }
}

// The vector path takes whole groups once the start is past and no sequence is left cut; the
// scalar path the bytes before and the last ones, whose look-ahead is not there yet.
void ByteTally::scan(std::string_view bytes) {
  if (vectorScan_ == nullptr) {
    scanScalar(bytes);
    return;
  }
  std::size_t i = 0;
  for (; i < bytes.size() && (!started_ || !cut_.empty() || coveredAhead_ > 0); ++i) {
    scanScalar(bytes.substr(i, 1));
  }
  const std::size_t left = bytes.size() - i;
  // The look-ahead is set aside before dividing: 67 bytes make one group, 130 still one, 131 two.
  const std::size_t groups = left >= bytescan::kGroup + bytescan::kLookAhead
                                 ? (left - bytescan::kLookAhead) / bytescan::kGroup
                                 : 0;
  if (groups > 0) {
    bytescan::Carry carry{.separator = sepBefore_, .cr = crBefore_, .covered = 0};
    bytescan::Sums sums;
    vectorScan_(bytes.data() + i, groups, letters_, carry, sums);
    addVectorSums(sums, groups * bytescan::kGroup);
    sepBefore_ = carry.separator;
    crBefore_ = carry.cr;
    // A sequence that starts in the last group may end past it. Its remaining bytes, at most
    // three, are already in the UTF-8 counts, so scanScalar must leave them out of that reading.
    coveredAhead_ = static_cast<std::size_t>(std::popcount(carry.covered));
    i += groups * bytescan::kGroup;
  }
  // After a vector scan at least three bytes are left for this call, so last_ is brought up to
  // date although the vector path does not touch it.
  scanScalar(bytes.substr(i));
}

void ByteTally::addVectorSums(const bytescan::Sums& sums, std::size_t bytes) {
  const auto at = [](UnitClass kind) { return static_cast<std::size_t>(kind); };
  counts_.ascii[at(UnitClass::Letter)] += sums.letters;
  counts_.ascii[at(UnitClass::Digit)] += sums.digits;
  counts_.ascii[at(UnitClass::Blank)] += sums.blanks;
  counts_.ascii[at(UnitClass::Return)] += sums.crs;
  counts_.ascii[at(UnitClass::Other)] +=
      bytes - sums.nonAscii - sums.letters - sums.digits - sums.blanks - sums.crs;
  counts_.windows1252[at(UnitClass::Letter)] += sums.windows1252Letters;
  counts_.windows1252[at(UnitClass::Other)] += sums.nonAscii - sums.windows1252Letters;
  // A valid sequence gives one unit, or two with four bytes, and an invalid byte gives one: E2 82
  // AC is 3 - 2 = 1, F0 9F 98 80 is 4 - 3 + 1 = 2.
  const std::uint64_t units = sums.nonAscii - sums.covered + sums.fourByteLeads;
  counts_.utf8Units += units;
  counts_.utf8[at(UnitClass::Letter)] += sums.utf8Letters;
  counts_.utf8[at(UnitClass::Other)] += units - sums.utf8Letters;
  counts_.crs += sums.crs;
  counts_.lfs += sums.lfs;
  counts_.crLfs += sums.crLfs;
  counts_.starts += sums.starts;
  counts_.bytes += bytes;
}

void ByteTally::scanScalar(std::string_view bytes) {
  std::size_t runBegin = 0;
  bool inRun = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x80) {
      ++counts_.windows1252[classIndex(classes_, fromWindows1252(b))];
      // These bytes still count in Windows-1252, where each stands alone; only the UTF-8 reading
      // has had them.
      if (coveredAhead_ > 0) {
        --coveredAhead_;
      } else {
        if (!inRun) runBegin = i;
        inRun = true;
      }
    } else {
      if (inRun || !cut_.empty()) {
        // cut_ holds bytes of an earlier call. When an ASCII byte comes straight after them there
        // is no new run, and they are decoded alone.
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
        // counts_.bytes grows only after the loop, so here it is still the position of this call's
        // first byte.
        counts_.firstNonBlank = counts_.bytes + i;
      }
    } else if (!separator && sepBefore_) {
      ++counts_.starts;
    }
    sepBefore_ = started_ && separator;
    counts_.crs += b == '\r';
    counts_.lfs += b == '\n';
    // crBefore_ outlives the call, so a CR and an LF fed separately still make one pair.
    counts_.crLfs += b == '\n' && crBefore_;
    crBefore_ = b == '\r';
  }
  if (inRun) {
    const std::string run = std::exchange(cut_, {}) + std::string(bytes.substr(runBegin));
    decodeRun(run, false);
  }
  counts_.bytes += bytes.size();
  // After a single byte the older one moves down, so a CR LF fed a byte at a time is still seen
  // whole by finish.
  if (bytes.size() >= 2)
    last_[0] = static_cast<std::uint8_t>(bytes[bytes.size() - 2]);
  else if (bytes.size() == 1)
    last_[0] = last_[1];
  if (!bytes.empty()) last_[1] = static_cast<std::uint8_t>(bytes.back());
}

ByteCounts ByteTally::finish() {
  if (!headDone_) {
    headDone_ = true;
    scanScalar(head_);
  }
  if (!cut_.empty()) decodeRun(std::exchange(cut_, {}), true);
  if (last_[1] == '\n') {
    counts_.lineEndAtEnd = counts_.bytes >= 2 && last_[0] == '\r' ? 2 : 1;
  } else {
    counts_.lineEndAtEnd = counts_.bytes >= 1 && last_[1] == '\r' ? 1 : 0;
  }
  // Only the counts are reset; the start, separator and last-byte state stays, so one tally serves
  // one run.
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
  // With no line end lineEndAtEnd is 0 too, so this cannot go below zero.
  const std::uint64_t kept = lineEnds - (c.lineEndAtEnd > 0 ? 1 : 0);
  // These differences may wrap below zero, and the unsigned sums still come out right. For
  // "a\nb\n", kept is 1 with no CR and two LFs: CR gains 1, LF loses 1, and units go from 4 to 4 +
  // 2 - 2 = 4, the length of "a", CR LF, "b".
  byClass[classIndex(classes, u'\r')] += kept - c.crs;
  byClass[classIndex(classes, u'\n')] += kept - c.lfs;
  units += 2 * kept - c.crs - c.lfs;
  // A first word is not counted when the first byte other than a blank begins the final line end:
  // two blanks and an LF give 2 == 3 - 1, so no words.
  const bool started =
      c.firstNonBlank && !(c.lineEndAtEnd > 0 && *c.firstNonBlank == c.bytes - c.lineEndAtEnd);
  const auto count = [&byClass](UnitClass kind) { return byClass[static_cast<std::size_t>(kind)]; };
  TallyCounts counts{};
  counts[static_cast<int>(CountKind::Characters)] = units;
  counts[static_cast<int>(CountKind::Letters)] = count(UnitClass::Letter);
  counts[static_cast<int>(CountKind::Digits)] = count(UnitClass::Digit);
  counts[static_cast<int>(CountKind::Spaces)] = count(UnitClass::Blank);
  counts[static_cast<int>(CountKind::Words)] = c.starts + (started ? 1 : 0);
  // The CRs now stand for the line ends kept, so an empty text has one line, and so has "a\n".
  counts[static_cast<int>(CountKind::Lines)] = count(UnitClass::Return) + 1;
  return counts;
}

}  // namespace tallybird
