// SPDX-License-Identifier: MIT
#include "files/count_files.h"

#include <QTemporaryFile>
#include <cstdio>
#include <limits>
#include <string>

#include "files/drop_text.h"
#include "files/os_file.h"

namespace tallybird::files {
namespace {

// Counts a file in two passes over the same chunk reader: the first feeds the encoding rule, the
// second decodes, normalizes line ends and tallies. Standard input cannot be read twice, so it is
// copied to a temporary file and counted from there. A failed read in either pass gives no counts
// rather than partial ones.
constexpr std::size_t kChunk = std::size_t{256} * 1024;  // bytes read at a time

// Hands every chunk of the file at `path` to `take`, from its start to its end; false when it
// cannot be opened or read.
template <class Take>
bool readChunks(const QString& path, std::string& buffer, Take take) {
  std::optional<ReadOnlyFile> file = ReadOnlyFile::open(path);
  if (!file) return false;
  for (;;) {
    const std::ptrdiff_t got = file->read(buffer.data(), buffer.size());
    // Earlier chunks have already gone to `take` by now, so the caller must discard what it
    // gathered.
    if (got < 0) return false;
    if (got == 0) return true;
    take(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
  }
}

}  // namespace

std::optional<TallyCounts> countFile(const QString& path, const TextLocale& locale) {
  std::string buffer(kChunk, '\0');
  EncodingRule rule;
  if (!readChunks(path, buffer, [&rule](std::string_view chunk) { rule.feed(chunk); })) {
    return std::nullopt;
  }
  DropText text(std::numeric_limits<std::size_t>::max());
  // The rule has seen the whole file, so without a byte order mark a UTF-8 sequence cut at the end
  // makes it Windows-1252.
  FileDecoder decoder(rule.decide(true), text);
  TextTally tally(locale);
  std::u16string chars;
  const auto count = [&] {
    text.takeInto(chars);
    tally.feed(chars);
  };
  const bool read = readChunks(path, buffer, [&](std::string_view chunk) {
    decoder.feed(chunk);
    count();
  });
  if (!read) return std::nullopt;
  // finish() may still put out a cut sequence held back from the last chunk, so one more count
  // must follow. It also drops a pending line end: "ab" with CR LF tallies as "ab".
  decoder.finish();
  count();
  return tally.counts();
}

std::optional<TallyCounts> countStandardInput(const TextLocale& locale) {
  QTemporaryFile copy;
  if (!copy.open()) return std::nullopt;
  std::string buffer(kChunk, '\0');
  while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stdin)) {
    if (copy.write(buffer.data(), static_cast<qint64>(got)) != static_cast<qint64>(got)) {
      return std::nullopt;
    }
  }
  // fread returns 0 at the end and on an error alike; ferror separates them. The flush matters
  // because countFile reopens the copy by name and would miss buffered bytes.
  if (std::ferror(stdin) != 0 || !copy.flush()) return std::nullopt;
  return countFile(copy.fileName(), locale);
}

}  // namespace tallybird::files
