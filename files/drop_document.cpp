// SPDX-License-Identifier: MIT
#include "files/drop_document.h"

#include <QFile>
#include <string>

#include "readers/read_document.h"
#include "toolkit/texts.h"

namespace tallybird::files {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;  // bytes read at a time

// The whole file, or up to one byte past what a document may hold; nothing on a read error.
std::optional<std::string> readWhole(ReadOnlyFile& file) {
  std::string bytes;
  for (;;) {
    const std::size_t start = bytes.size();
    if (start > readers::kMaxDocumentBytes) return bytes;
    bytes.resize(start + kChunk);
    const std::ptrdiff_t got = file.readAt(start, bytes.data() + start, kChunk);
    if (got < 0) return std::nullopt;
    bytes.resize(start + static_cast<std::size_t>(got));
    if (got == 0) return bytes;
  }
}

}  // namespace

DocumentDrop dropDocument(ReadOnlyFile& file, const QString& path, DropText& text,
                          QString& failure) {
  std::string head(readers::kSniffBytes, '\0');
  const std::ptrdiff_t got = file.readAt(0, head.data(), head.size());
  if (got < 0) return DocumentDrop::NotADocument;  // the text reading meets the error again
  head.resize(static_cast<std::size_t>(got));
  const readers::Format format = readers::sniffFormat(head, QFile::encodeName(path).toStdString());
  if (!readers::isDocument(format)) return DocumentDrop::NotADocument;
  const std::optional<std::string> bytes = readWhole(file);
  if (!bytes) return DocumentDrop::Failed;
  readers::ReadResult document = readers::readDocument(*bytes, format);
  if (document.error == readers::ReadError::NotADocument) return DocumentDrop::NotADocument;
  if (document.error != readers::ReadError::None) {
    failure = toolkit::tr(readers::errorText(document.error));
    return DocumentDrop::Failed;
  }
  text.put(document.text);
  text.endFile();
  return DocumentDrop::Read;
}

}  // namespace tallybird::files
