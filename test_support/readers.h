// SPDX-License-Identifier: MIT
// What the tests of documents share: documents made on the spot from the text they are to
// hold (zip packages written with libzip, and PDFs written by hand), never copied from
// elsewhere. Tests using it link libzip (PkgConfig::READER_LIBS).
#pragma once

#include <zip.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

namespace tallybird::testing {

struct ZipEntry {
  std::string name;
  std::string bytes;
  bool stored = false;  // kept uncompressed, as a package's "mimetype" is
};

// A zip archive holding `entries` in order.
inline std::string zipOf(const std::vector<ZipEntry>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* archive = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(archive);
  zip_t* z = zip_open_from_source(archive, ZIP_TRUNCATE, &error);
  for (const ZipEntry& e : entries) {
    zip_source_t* data = zip_source_buffer(z, e.bytes.data(), e.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(z, e.name.c_str(), data, ZIP_FL_ENC_UTF_8);
    zip_set_file_compression(z, static_cast<zip_uint64_t>(index),
                             e.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
  }
  zip_close(z);
  std::string bytes;
  zip_stat_t info;
  zip_source_stat(archive, &info);
  bytes.resize(info.size);
  zip_source_open(archive);
  zip_source_read(archive, bytes.data(), info.size);
  zip_source_close(archive);
  zip_source_free(archive);
  zip_error_fini(&error);
  return bytes;
}

inline constexpr const char* kWordNamespace =
    "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// A .docx whose body is `body` (WordprocessingML with the prefix w) and, when not empty, whose
// footnotes part holds `footnotes` (w:footnote elements).
inline std::string docxOf(const std::string& body, const std::string& footnotes = {}) {
  const std::string w = std::string("xmlns:w=\"") + kWordNamespace + "\"";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  std::vector<ZipEntry> entries{
      {"[Content_Types].xml",
       "<?xml version=\"1.0\"?><Types "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
      {"_rels/.rels",
       "<?xml version=\"1.0\"?><Relationships "
       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"" +
           rel +
           "officeDocument\" Target=\"word/document.xml\"/>"
           "</Relationships>"},
      {"word/document.xml",
       "<?xml version=\"1.0\"?><w:document " + w + "><w:body>" + body + "</w:body></w:document>"},
  };
  if (!footnotes.empty()) {
    entries.push_back({"word/_rels/document.xml.rels",
                       "<?xml version=\"1.0\"?><Relationships "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                       "<Relationship Id=\"rId9\" Type=\"" +
                           rel + "footnotes\" Target=\"footnotes.xml\"/></Relationships>"});
    entries.push_back({"word/footnotes.xml", "<?xml version=\"1.0\"?><w:footnotes " + w + ">" +
                                                 footnotes + "</w:footnotes>"});
  }
  return zipOf(entries);
}

inline constexpr const char* kOdfNamespaces =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"";

// An .odt whose office:text holds `text` (prefixes office, text and table).
inline std::string odtOf(const std::string& text, const std::string& manifest = {}) {
  std::vector<ZipEntry> entries{
      {"mimetype", "application/vnd.oasis.opendocument.text", true},
      {"content.xml", std::string("<?xml version=\"1.0\"?><office:document-content ") +
                          kOdfNamespaces + "><office:body><office:text>" + text +
                          "</office:text></office:body></office:document-content>"},
  };
  if (!manifest.empty()) entries.push_back({"META-INF/manifest.xml", manifest});
  return zipOf(entries);
}

// An EPUB whose spine lists `documents` (XHTML bodies) in order; its manifest lists them
// backwards, so that only the spine gives the order.
inline std::string epubOf(const std::vector<std::string>& documents) {
  std::string manifest, spine;
  std::vector<ZipEntry> entries{
      {"mimetype", "application/epub+zip", true},
      {"META-INF/container.xml",
       "<?xml version=\"1.0\"?><container version=\"1.0\" "
       "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
       "<rootfile full-path=\"OEBPS/content.opf\" "
       "media-type=\"application/oebps-package+xml\"/></rootfiles></container>"},
  };
  for (std::size_t i = documents.size(); i-- > 0;) {
    const std::string id = "c" + std::to_string(i);
    manifest += "<item id=\"" + id + "\" href=\"text/" + id +
                ".xhtml\" media-type=\"application/xhtml+xml\"/>";
    entries.push_back(
        {"OEBPS/text/" + id + ".xhtml",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?><html "
         "xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>T</title></head><body>" +
             documents[i] + "</body></html>"});
  }
  for (std::size_t i = 0; i < documents.size(); ++i) {
    spine += "<itemref idref=\"c" + std::to_string(i) + "\"/>";
  }
  entries.push_back({"OEBPS/content.opf",
                     "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" "
                     "version=\"3.0\"><manifest>" +
                         manifest + "</manifest><spine>" + spine + "</spine></package>"});
  return zipOf(entries);
}

// A PDF of `pages`, each a list of lines (Latin-1 text) in Helvetica, one under the other. With
// `encrypted`, it says it is encrypted with a password that the empty one does not open.
inline std::string pdfOf(const std::vector<std::vector<QString>>& pages, bool encrypted = false) {
  std::vector<std::string> objects{
      "<< /Type /Catalog /Pages 2 0 R >>",
      "",  // the page tree, once the pages are numbered
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
  };
  std::string kids;
  for (const std::vector<QString>& lines : pages) {
    std::string content = "BT /F1 12 Tf 14 TL 72 760 Td\n";
    for (const QString& line : lines) {
      std::string escaped;
      for (const char c : line.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\') escaped += '\\';
        escaped += c;
      }
      content += "(" + escaped + ") Tj T*\n";
    }
    content += "ET";
    const std::size_t page = objects.size() + 1;
    objects.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font "
        "<< /F1 3 0 R >> >> /Contents " +
        std::to_string(page + 1) + " 0 R >>");
    objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content +
                      "\nendstream");
    kids += std::to_string(page) + " 0 R ";
  }
  objects[1] =
      "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>";
  if (encrypted) {
    objects.push_back("<< /Filter /Standard /V 1 /R 2 /P -4 /O <" + std::string(64, 'A') +
                      "> /U <" + std::string(64, 'B') + "> >>");
  }
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R";
  if (encrypted) {
    pdf += " /Encrypt " + std::to_string(objects.size()) + " 0 R /ID [<" + std::string(32, 'C') +
           "> <" + std::string(32, 'C') + ">]";
  }
  pdf += " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

}  // namespace tallybird::testing
