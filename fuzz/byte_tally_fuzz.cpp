// SPDX-License-Identifier: MIT
// Counting a file from its bytes, on any bytes fed in chunks of any sizes and cut into two
// pieces at any clean edge (the sizes and the cut come from the input): in the reading the
// rule picks, and in the other one, the six counts equal the page counter's on the text the
// drop's decoder gives for the whole file.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "core/byte_tally.h"
#include "files/drop_text.h"
#include "fuzz/fuzz_check.h"
#include "test_support/core.h"

namespace {

using namespace tallybird;

constexpr std::size_t kAll = 1u << 30;  // characters: more than any input gives
constexpr std::size_t kMaxChunkSizes = 8;

TallyCounts dropCounts(std::string_view bytes, Encoding encoding, const TextLocale& locale) {
  files::DropText text(kAll);
  files::FileDecoder decoder(encoding, text);
  decoder.feed(bytes);
  decoder.finish();
  TextTally tally(locale, CountPath::Scalar);
  tally.feed(text.take());
  return tally.counts();
}

// The counts of `bytes` fed in chunks of `sizes`, by turns.
ByteCounts inChunks(ByteTally tally, std::string_view bytes,
                    const std::vector<std::size_t>& sizes) {
  for (std::size_t next = 0; !bytes.empty(); ++next) {
    const std::size_t n = std::min(bytes.size(), sizes[next % sizes.size()]);
    tally.feed(bytes.substr(0, n));
    bytes.remove_prefix(n);
  }
  return tally.finish();
}

bool cleanEdge(char b) { return static_cast<unsigned char>(b) < 0x80 && b != '\r' && b != ' '; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const testing::FixedLocale locale;
  const UnitClasses& classes = locale.unitClasses();
  FuzzedDataProvider in(data, size);
  std::vector<std::size_t> sizes(in.ConsumeIntegralInRange<std::size_t>(1, kMaxChunkSizes));
  for (std::size_t& s : sizes) s = in.ConsumeIntegralInRange<std::size_t>(1, 300);
  const auto path = static_cast<CountPath>(in.ConsumeIntegralInRange<int>(0, 2));
  const std::size_t wantedCut = in.ConsumeIntegral<std::uint16_t>();
  const std::string bytes = in.ConsumeRemainingBytesAsString();
  if (!countPathAvailable(path)) return 0;

  const ByteCounts whole = inChunks(ByteTally(classes, BytesStart::File, path), bytes, sizes);
  // The second piece starts at the first clean edge from the wanted cut on.
  std::size_t cut = std::min(std::max<std::size_t>(wantedCut, 1), bytes.size());
  while (cut > 0 && cut < bytes.size() && !cleanEdge(bytes[cut - 1])) ++cut;
  ByteCounts pieces = inChunks(ByteTally(classes, BytesStart::File, path),
                               std::string_view(bytes).substr(0, cut), sizes);
  if (cut > 0 && cut < bytes.size()) {
    const BytesStart start =
        bytes[cut - 1] == '\n' ? BytesStart::AfterLineEnd : BytesStart::AfterOther;
    pieces += inChunks(ByteTally(classes, start, path), std::string_view(bytes).substr(cut), sizes);
  }
  EncodingRule rule;
  rule.feed(bytes);
  for (const Encoding encoding : {Encoding::Utf8, Encoding::Windows1252}) {
    if (encoding == Encoding::Windows1252 && bytes.starts_with("\xEF\xBB\xBF")) continue;
    const TallyCounts expected = dropCounts(bytes, encoding, locale);
    const bool chosen = encoding == rule.decide();
    fuzzing::require(fileCounts(whole, encoding, classes) == expected,
                     chosen ? "the reading chosen miscounts" : "the other reading miscounts");
    fuzzing::require(fileCounts(pieces, encoding, classes) == expected,
                     "two pieces add up to other counts than the whole");
  }
  return 0;
}
