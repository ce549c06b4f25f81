// SPDX-License-Identifier: MIT
// The readers of documents packed in a zip (.docx, .odt, .epub) and of a flat OpenDocument
// text. Each adds the document's text to `out`.
#pragma once

#include <string_view>

#include "readers/document.h"
#include "readers/text_builder.h"
#include "readers/zip_package.h"

namespace tallybird::readers {

// A WordprocessingML package: the body in order, tables cell by cell, then the footnotes and
// the endnotes; no comments, deleted text or field codes. NotADocument when the package's main
// part is no word-processing document (a spreadsheet, say).
[[nodiscard]] ReadError readDocx(const ZipPackage& zip, TextBuilder& out);

// An OpenDocument text package (content.xml), or a flat one (`fodt`, the whole XML): the body
// in order, then the notes; no annotations or tracked deletions.
[[nodiscard]] ReadError readOdt(const ZipPackage& zip, TextBuilder& out);
[[nodiscard]] ReadError readFodt(std::string_view fodt, TextBuilder& out);

// An EPUB: the documents of its spine, in order, each read as HTML.
[[nodiscard]] ReadError readEpub(const ZipPackage& zip, TextBuilder& out);

}  // namespace tallybird::readers
