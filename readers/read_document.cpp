// SPDX-License-Identifier: MIT
#include "readers/read_document.h"

#include <array>
#include <utility>

#include "readers/html_reader.h"
#include "readers/package_readers.h"
#include "readers/pdf_reader.h"
#include "readers/plain_text.h"
#include "readers/text_readers.h"
#include "readers/texts.h"

namespace tallybird::readers {
namespace {

// Picks the reader for a format and turns its outcome into one ReadResult. The size limit is
// checked first, then the chosen reader fills a single TextBuilder, and its text is handed over
// only when no error remains. The format travels by reference, so that a generic zip package can
// be reported as the kind it turned out to hold.
constexpr std::u16string_view kEncryptedPackageStream = u"EncryptedPackage";

// With Format::Zip the readers are tried in table order; with a specific format only its own
// reader runs. `format` changes only once a reader recognises the package, and that includes one
// that recognises it but fails, as with an encrypted .odt.
ReadError readPackage(std::string_view bytes, Format& format, TextBuilder& out) {
  const std::optional<ZipPackage> zip = ZipPackage::open(bytes);
  if (!zip) return ReadError::Damaged;
  using PackageReader = ReadError (*)(const ZipPackage&, TextBuilder&);
  constexpr std::array<std::pair<Format, PackageReader>, 3> kReaders{{
      {Format::Docx, readDocx},
      {Format::Odt, readOdt},
      {Format::Epub, readEpub},
  }};
  for (const auto& [kind, reader] : kReaders) {
    if (format != Format::Zip && format != kind) continue;
    const ReadError e = reader(*zip, out);
    // Only NotADocument moves on to the next reader. They all share `out`, so a reader must decide
    // this before adding text, as readOdt does by checking the mimetype entry first.
    if (e == ReadError::NotADocument) continue;
    format = kind;
    return e;
  }
  return ReadError::NotADocument;
}

// A password-protected Office document is a compound file holding the encrypted package; any
// other compound file (an old .doc) is read as text.
ReadError readCompound(std::string_view bytes) {
  // The directory names its streams in UTF-16, little-endian.
  std::string stream;
  // Low byte first: 'E' becomes 45 00 in hex, so the 16 characters make a 32-byte pattern.
  for (const char16_t c : kEncryptedPackageStream) {
    stream += static_cast<char>(c & 0xFF);
    stream += static_cast<char>(c >> 8);
  }
  return bytes.find(stream) == std::string_view::npos ? ReadError::NotADocument
                                                      : ReadError::Encrypted;
}

ReadError readAs(std::string_view bytes, Format& format, TextBuilder& out) {
  switch (format) {
    case Format::Zip:
    case Format::Docx:
    case Format::Odt:
    case Format::Epub:
      return readPackage(bytes, format, out);
    case Format::Compound:
      return readCompound(bytes);
    case Format::Fodt:
      return readFodt(bytes, out);
    case Format::Pdf:
      return readPdf(bytes, out);
    case Format::Html:
      readHtml(bytes, out);
      return ReadError::None;
    case Format::Markdown:
      readMarkdown(decodeText(bytes), out);
      return ReadError::None;
    case Format::SubRip:
      readSubRip(decodeText(bytes), out);
      return ReadError::None;
    case Format::WebVtt:
      readWebVtt(decodeText(bytes), out);
      return ReadError::None;
    case Format::Text:
      break;
  }
  return ReadError::NotADocument;
}

}  // namespace

ReadResult readDocument(std::string_view bytes, Format format) {
  ReadResult result;
  result.format = format;
  if (bytes.size() > kMaxDocumentBytes) {
    result.error = ReadError::TooLarge;
    return result;
  }
  TextBuilder out;
  result.error = readAs(bytes, result.format, out);
  out.endBlock();  // text outside any paragraph (a run outside w:p) still ends its line
  // A full builder means the text was cut short, so it is reported as an error and not returned as
  // if complete. An error from the reader itself is kept.
  if (result.error == ReadError::None && out.full()) result.error = ReadError::TooLarge;
  if (result.error == ReadError::None) result.text = out.take();
  return result;
}

// Null for None and NotADocument, which have no message here, so callers must test the result
// before printing it.
const char* errorText(ReadError error) {
  switch (error) {
    case ReadError::Encrypted:
      return texts::kEncrypted;
    case ReadError::Damaged:
      return texts::kDamaged;
    case ReadError::NoText:
      return texts::kNoText;
    case ReadError::TooLarge:
      return texts::kTooLarge;
    case ReadError::None:
    case ReadError::NotADocument:
      break;
  }
  return nullptr;
}

}  // namespace tallybird::readers
