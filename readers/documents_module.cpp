// SPDX-License-Identifier: MIT
// The module tallybird_documents: the readers behind a plain C entry point.
#include "readers/documents_module.h"

#include <QString>
#include <cstdlib>
#include <cstring>

#include "readers/read_document.h"

using namespace tallybird::readers;

extern "C" {

// Copies the text out of Qt's types into a block from malloc, so that it outlives them and
// tallybird_free_document can release it with the matching free. `format` is cast unchecked, so it
// must be the number of a Format.
__attribute__((visibility("default"))) TallybirdDocument tallybird_read_document(const char* data,
                                                                                 size_t size,
                                                                                 int format) {
  const ReadResult result = readDocument({data, size}, static_cast<Format>(format));
  // An error returns this as it stands, with no text and size 0. `format` can serve as a C string
  // because formatName() views whole literals.
  TallybirdDocument document{nullptr, 0, static_cast<int>(result.error),
                             formatName(result.format).data(), errorText(result.error)};
  if (result.error != ReadError::None) return document;
  const QByteArray utf8 = QString::fromStdU16String(result.text).toUtf8();
  // The extra byte is for the NUL that QByteArray keeps after its data. It also makes an empty
  // document ask for one byte, so a null result here means only that memory ran out.
  document.text = static_cast<char*>(std::malloc(static_cast<std::size_t>(utf8.size()) + 1));
  if (document.text == nullptr) {
    document.error = static_cast<int>(ReadError::TooLarge);
    document.why = errorText(ReadError::TooLarge);
    return document;
  }
  std::memcpy(document.text, utf8.constData(), static_cast<std::size_t>(utf8.size()) + 1);
  document.size = static_cast<std::size_t>(utf8.size());
  return document;
}

__attribute__((visibility("default"))) void tallybird_free_document(TallybirdDocument* document) {
  std::free(document->text);
  document->text = nullptr;
  document->size = 0;
}

}  // extern "C"
