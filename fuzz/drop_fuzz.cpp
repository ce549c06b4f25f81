// SPDX-License-Identifier: MIT
// The decoder of dropped files, on any files fed in chunks of any sizes (the files, the chunk
// sizes and how much is kept all come from the input):
//  - each file is read in the encoding the rule gives its whole bytes, as if decoded at once;
//  - every line end (CR LF, CR or LF) becomes CR LF, except the one that ends a file, which goes;
//  - the files join with nothing between them, and exactly the first `keep` characters of that
//    text are kept, never more;
//  - the start of a file is judged as partial reads need: once the rule says its encoding is
//    decided it stays so, and while the bytes are valid UTF-8 their length in units is that of
//    their complete characters.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/drop_reference.h"
#include "fuzz/fuzz_check.h"

namespace {

using tallybird::EncodingRule;
using tallybird::files::DropText;
using tallybird::files::Encoding;
using tallybird::files::FileDecoder;
using tallybird::files::Utf8Length;
using namespace tallybird::fuzzing;

constexpr std::size_t kMaxFiles = 3;
constexpr std::size_t kMaxChunkSizes = 8;
constexpr std::uint8_t kMaxChunk = 255;  // bytes

// Cuts bytes into chunks of the given sizes, by turns; each cut goes on where the last ended.
class Chunks {
 public:
  explicit Chunks(std::vector<std::size_t> sizes) : sizes_(std::move(sizes)) {}

  template <typename Use>
  void feed(std::string_view bytes, Use use) {
    while (!bytes.empty()) {
      const std::size_t n = std::min(bytes.size(), sizes_[next_++ % sizes_.size()]);
      use(bytes.substr(0, n));
      bytes.remove_prefix(n);
    }
  }

 private:
  std::vector<std::size_t> sizes_;
  std::size_t next_ = 0;
};

// Feeds `bytes` to a rule and a length in chunks and checks their judgement of every start;
// the encoding of the whole file.
Encoding judge(std::string_view bytes, Chunks& chunks) {
  EncodingRule rule;
  Utf8Length length;
  // Stateful: it holds back a sequence cut at a chunk's end, as the length must.
  QStringDecoder complete(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  std::size_t completeUnits = 0;
  std::optional<Encoding> decided;
  chunks.feed(bytes, [&](std::string_view chunk) {
    rule.feed(chunk);
    length.feed(chunk);
    completeUnits += static_cast<std::size_t>(QString(complete.decode(bytesView(chunk))).size());
    if (decided) {
      require(rule.decide() == *decided, "a decided encoding changes as the file goes on");
    } else if (rule.decided()) {
      decided = rule.decide();
    }
    if (!complete.hasError()) {
      require(length.units() == completeUnits, "the length miscounts the UTF-8 characters");
    }
  });
  const Encoding whole = rule.decide();
  require(whole == encodingOfWhole(bytes), "the rule judges the whole file wrongly");
  return whole;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::size_t keep = in.ConsumeIntegral<std::uint16_t>();
  std::vector<std::size_t> sizes(in.ConsumeIntegralInRange<std::size_t>(1, kMaxChunkSizes));
  for (std::size_t& s : sizes) s = in.ConsumeIntegralInRange<std::uint8_t>(1, kMaxChunk);
  std::vector<std::string> files(in.ConsumeIntegralInRange<std::size_t>(1, kMaxFiles));
  for (std::size_t i = 0; i + 1 < files.size(); ++i) {
    files[i] = in.ConsumeBytesAsString(in.ConsumeIntegral<std::uint16_t>());
  }
  files.back() = in.ConsumeRemainingBytesAsString();

  Chunks chunks(std::move(sizes));
  DropText text(keep);
  std::u16string gathered;
  std::u16string expected;
  for (const std::string& bytes : files) {
    const Encoding encoding = judge(bytes, chunks);
    expected += withLineEnds(charsOfWhole(bytes, encoding));
    FileDecoder decoder(encoding, text);
    chunks.feed(bytes, [&](std::string_view chunk) {
      decoder.feed(chunk);
      gathered += text.take();
      require(gathered.size() <= keep, "more characters kept than asked");
      require(text.room() == keep - gathered.size(), "room() is not what is left to keep");
    });
    decoder.finish();
    gathered += text.take();
  }
  expected.resize(std::min(expected.size(), keep));
  require(gathered == expected, "the text differs from the whole files' text");
  require(text.full() == (gathered.size() == keep), "full() differs from the text's length");
  return 0;
}
