// SPDX-License-Identifier: MIT
#include "files/drop.h"

#include <string>

#include "files/drop_document.h"
#include "files/drop_text.h"
#include "files/os_file.h"

namespace tallybird::files {
namespace {

constexpr std::size_t kChunk = std::size_t{64} * 1024;  // bytes read at a time
// Characters read beyond those the text can still keep: a byte order mark, a sequence cut at
// the end, and what tells whether a line end at the cut is the file's last.
constexpr std::size_t kSlack = 16;

// Whether `bytes` bytes of a file, fed to `rule` and `length`, decide its encoding and cover
// all a text with `room` characters to go can keep of it: as many characters as UTF-8, or as
// many bytes in Windows-1252.
bool readEnough(std::size_t room, const EncodingRule& rule, const Utf8Length& length,
                std::size_t bytes) {
  if (room == 0) return true;
  if (!rule.decided()) return false;
  const std::size_t need = room + kSlack;
  return rule.decide() == Encoding::Windows1252 ? bytes >= need : length.units() >= need;
}

// Adds one file to `text`: a document's text, or only what the text can still keep of a text
// file, in the reading the encoding rule gives; a read that would wait ends the file.
// `failure` tells why a document cannot be read.
bool gatherFile(const QString& path, DropText& text, QString& failure) {
  std::optional<ReadOnlyFile> file = ReadOnlyFile::open(path);
  if (!file) return false;
  if (!text.full()) {
    const DocumentDrop document = dropDocument(*file, path, text, failure);
    if (document != DocumentDrop::NotADocument) return document == DocumentDrop::Read;
  }
  EncodingRule rule;
  Utf8Length length;
  std::string bytes;
  bool whole = false;
  while (!whole && !readEnough(text.room(), rule, length, bytes.size())) {
    // Whole chunks: some files of /proc take reads of whole records only.
    const std::size_t start = bytes.size();
    bytes.resize(start + kChunk);
    const std::ptrdiff_t got = file->read(bytes.data() + start, kChunk);
    if (got < 0) return false;
    bytes.resize(start + static_cast<std::size_t>(got));
    whole = got == 0;
    rule.feed(std::string_view(bytes).substr(start));
    length.feed(std::string_view(bytes).substr(start));
  }
  FileDecoder decoder(rule.decide(), text);
  // Decoded in pieces of about what the text can still keep: a byte gives at most two units
  // (a lone line end becomes CR LF) and at least a third of one, so little is decoded in vain.
  for (std::size_t at = 0; at < bytes.size() && !text.full();) {
    const std::size_t piece = text.room() + kSlack;
    decoder.feed(std::string_view(bytes).substr(at, piece));
    at += piece;
  }
  decoder.finish();
  return true;
}

}  // namespace

DropRead readDrop(const QStringList& paths, std::size_t keep) {
  DropText text(keep);
  DropRead read;
  for (const QString& path : paths) {
    if (!gatherFile(path, text, read.failure)) return read;
  }
  read.text = text.take();
  return read;
}

std::optional<std::u16string> readDroppedFiles(const QStringList& paths, std::size_t keep) {
  return readDrop(paths, keep).text;
}

std::size_t dropKeep(const EditorState& state) {
  const auto pages = static_cast<std::size_t>(kPageSlots - state.tabLast);
  return pages * kPageLimit + 1;
}

}  // namespace tallybird::files
