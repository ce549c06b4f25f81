#include "files/drop.h"

#include <QFile>
#include <QFileInfo>
#include <array>

#include "files/drop_text.h"

namespace tallybird::files {
namespace {

constexpr qint64 kChunk = 64 * 1024;  // bytes read at a time

// Reads `file` from its start, handing each chunk to `use` until the end or until `use` returns
// false; false on a read error.
template <typename Use>
bool readChunks(QFile& file, Use use) {
  if (!file.seek(0)) return false;
  std::array<char, kChunk> buffer;
  for (;;) {
    const qint64 got = file.read(buffer.data(), kChunk);
    if (got < 0) return false;
    if (got == 0 || !use(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
      return true;
    }
  }
}

// Adds one file to `text`. The whole file is read once to learn its encoding (and any read
// error); only as much of it as `text` still keeps is decoded.
bool gatherFile(const QString& path, DropText& text) {
  // Only regular files: opening a FIFO would wait for a writer, a device may never end.
  if (!QFileInfo(path).isFile()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.isSequential()) return false;
  Utf8Check check;
  const auto scan = [&](std::string_view chunk) {
    check.feed(chunk);
    return true;
  };
  if (!readChunks(file, scan)) return false;
  if (!text.full()) {
    FileDecoder decoder(check.valid(), text);
    const auto decode = [&](std::string_view chunk) {
      decoder.feed(chunk);
      return !text.full();
    };
    if (!readChunks(file, decode)) return false;
  }
  text.endFile();
  return true;
}

}  // namespace

std::optional<std::u16string> readDroppedFiles(const QStringList& paths, std::size_t keep) {
  DropText text(keep);
  for (const QString& path : paths) {
    if (!gatherFile(path, text)) return std::nullopt;
  }
  return text.take();
}

std::size_t dropKeep(const EditorState& state) {
  const auto pages = static_cast<std::size_t>(kPageSlots - state.tabLast);
  return pages * kPageLimit + 1;
}

}  // namespace tallybird::files
