// SPDX-License-Identifier: MIT
#include "files/count_files.h"

#include <cstdio>
#include <string>

#include "core/byte_tally.h"
#include "core/encoding_rule.h"
#include "files/os_file.h"

namespace tallybird::files {
namespace {

// Counts a file in two passes over the same chunk reader: the first feeds the encoding rule, the
// second decodes, normalizes line ends and tallies. Standard input cannot be read twice, so it is
// copied to a temporary file and counted from there. A failed read in either pass gives no counts
// rather than partial ones.
constexpr std::size_t kChunk = std::size_t{256} * 1024;  // bytes read at a time

// Counts the bytes `read` gives (how many it put in the buffer, 0 at the end, -1 on an error)
// until their end.
template <class Read>
std::optional<TallyCounts> countBytes(const TextLocale& locale, Read read) {
  std::string buffer(kChunk, '\0');
  EncodingRule rule;
  ByteTally tally(locale.unitClasses());
  for (;;) {
    const std::ptrdiff_t got = read(buffer.data(), buffer.size());
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    const std::string_view chunk(buffer.data(), static_cast<std::size_t>(got));
    rule.feed(chunk);
    tally.feed(chunk);
  }
  return fileCounts(tally.finish(), rule.decide(), locale.unitClasses());
}

}  // namespace

std::optional<TallyCounts> countFile(const QString& path, const TextLocale& locale) {
  std::optional<ReadOnlyFile> file = ReadOnlyFile::open(path);
  if (!file) return std::nullopt;
  return countBytes(locale,
                    [&file](char* data, std::size_t size) { return file->read(data, size); });
}

std::optional<TallyCounts> countStandardInput(const TextLocale& locale) {
  return countBytes(locale, [](char* data, std::size_t size) -> std::ptrdiff_t {
    const std::size_t got = std::fread(data, 1, size, stdin);
    if (got == 0 && std::ferror(stdin) != 0) return -1;
    return static_cast<std::ptrdiff_t>(got);
  });
}

}  // namespace tallybird::files
