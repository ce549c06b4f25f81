// SPDX-License-Identifier: MIT
#include "readers/pdf_reader.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <QList>
#include <QString>
#include <memory>

namespace tallybird::readers {

ReadError readPdf(std::string_view pdf, TextBuilder& out) {
  // poppler reports what it repairs on the standard error; a reader of documents keeps quiet.
  static const bool quiet =
      (poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr), true);
  (void)quiet;
  const std::unique_ptr<poppler::document> document(
      poppler::document::load_from_raw_data(pdf.data(), static_cast<int>(pdf.size())));
  if (!document) return ReadError::Damaged;
  if (document->is_locked()) return ReadError::Encrypted;
  const int pages = document->pages();
  bool anyText = false;
  for (int i = 0; i < pages && !out.full(); ++i) {
    const std::unique_ptr<poppler::page> page(document->create_page(i));
    if (!page) continue;
    const poppler::byte_array utf8 =
        page->text(page->page_rect(), poppler::page::non_raw_non_physical_layout).to_utf8();
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // A PDF knows lines, not paragraphs: each line of text is a line, and the empty lines and
    // form feeds poppler puts between blocks and after a page are no text.
    for (const QStringView line : QStringView(text).split(u'\n')) {
      qsizetype end = line.size();
      while (end > 0 && line[end - 1].isSpace()) --end;
      if (end == 0) continue;
      out.text(line.first(end));
      out.endBlock();
      anyText = true;
    }
  }
  return anyText || out.full() ? ReadError::None : ReadError::NoText;
}

}  // namespace tallybird::readers
