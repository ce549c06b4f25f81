// SPDX-License-Identifier: MIT
// Which kind of document a file is, told from its first bytes; its name counts only where the
// content cannot tell (Markdown, and HTML without a doctype). Standard C++ only, so that the
// terminal counter can ask before it loads any reader.
#pragma once

#include <cstddef>
#include <string_view>

namespace tallybird::readers {

enum class Format {
  Text,      // anything else: read as a text file
  Zip,       // a zip package whose kind the readers find inside it (.docx, .odt, .epub)
  Docx,      // found by the readers in a zip package
  Odt,       // an OpenDocument text whose zip names its kind first
  Epub,      // an EPUB whose zip names its kind first
  Fodt,      // a flat OpenDocument text (one XML file)
  Compound,  // an OLE compound file, as a password-protected .docx is one
  Pdf,
  Html,
  Markdown,
  SubRip,
  WebVtt,
};

// How many bytes of a file's start the sniffer looks at.
inline constexpr std::size_t kSniffBytes = 4096;

// The format of the file whose first bytes (up to kSniffBytes, fewer when it is shorter) are
// `head` and whose name (or path) is `name`.
[[nodiscard]] Format sniffFormat(std::string_view head, std::string_view name);

// The format's short name, as the terminal counter prints it ("texto", "docx", "pdf"...).
[[nodiscard]] std::string_view formatName(Format format);

// Whether the format is read by a document reader rather than as a text file.
[[nodiscard]] constexpr bool isDocument(Format format) { return format != Format::Text; }

}  // namespace tallybird::readers
