// SPDX-License-Identifier: MIT
// OpenDocument text, walked with QXmlStreamReader. White space in a paragraph collapses as
// the format defines it: runs of it are one space, and none starts a paragraph.
#include <QString>

#include "readers/package_readers.h"
#include "readers/xml_part.h"

namespace tallybird::readers {
namespace {

constexpr QStringView kOfficeNs = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr QStringView kTextNs = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr QStringView kSvgNs = u"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";
constexpr std::string_view kTextMimeType = "application/vnd.oasis.opendocument.text";

bool isText(const QXmlStreamReader& xml, QStringView name) {
  return xml.namespaceUri() == kTextNs && xml.name() == name;
}

// What a reader of the document never sees: annotations, the record of tracked changes, the
// notes' marks in the text, and the titles and descriptions of drawings.
bool isHidden(const QXmlStreamReader& xml) {
  const QStringView name = xml.name();
  if (xml.namespaceUri() == kOfficeNs) return name == u"annotation" || name == u"annotation-end";
  if (xml.namespaceUri() == kSvgNs) return true;
  return xml.namespaceUri() == kTextNs && (name == u"tracked-changes" || name == u"note-citation");
}

// Reads the content of office:text, which `xml` has just entered, into `body`; the bodies
// of notes go to `notes`.
void readText(QXmlStreamReader& xml, TextBuilder& body, TextBuilder& notes) {
  TextBuilder* out = &body;
  int depth = 1;
  while (depth > 0 && !xml.atEnd() && !out->full()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        if (isHidden(xml)) {
          xml.skipCurrentElement();
          break;
        }
        if (isText(xml, u"s")) {
          const QString count = attribute(xml, u"c");
          out->spaces(count.isEmpty() ? 1 : count.toULongLong());
        } else if (isText(xml, u"tab")) {
          out->tab();
        } else if (isText(xml, u"line-break")) {
          out->lineBreak();
        } else if (isText(xml, u"note-body")) {
          out = &notes;
        }
        ++depth;
        break;
      case QXmlStreamReader::EndElement:
        --depth;
        if (isText(xml, u"p") || isText(xml, u"h")) {
          out->lineBreak();
        } else if (isText(xml, u"note-body")) {
          out = &body;
        }
        break;
      case QXmlStreamReader::Characters:
        out->collapsing(xml.text());
        break;
      default:
        break;
    }
  }
}

// Reads the document `bytes` (content.xml, or a flat document) up to its office:text.
ReadError readContent(std::string_view bytes, TextBuilder& out) {
  QXmlStreamReader xml(rawBytes(bytes));
  TextBuilder notes;
  bool found = false;
  while (!xml.atEnd() && !found) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.namespaceUri() == kOfficeNs && xml.name() == u"text") {
      found = true;
      readText(xml, out, notes);
    }
  }
  if (xml.hasError()) return ReadError::Damaged;
  if (!found) return ReadError::NotADocument;
  out.text(notes.take());
  return ReadError::None;
}

}  // namespace

ReadError readOdt(const ZipPackage& zip, TextBuilder& out) {
  std::string bytes;
  if (!zip.contains("mimetype") || zip.read("mimetype", bytes) != ReadError::None ||
      !std::string_view(bytes).starts_with(kTextMimeType)) {
    return ReadError::NotADocument;
  }
  // A document saved with a password keeps its parts encrypted and says so in its manifest.
  if (zip.contains("META-INF/manifest.xml") &&
      zip.read("META-INF/manifest.xml", bytes) == ReadError::None &&
      bytes.find("encryption-data") != std::string::npos) {
    return ReadError::Encrypted;
  }
  if (const ReadError e = zip.read("content.xml", bytes); e != ReadError::None) return e;
  const ReadError e = readContent(bytes, out);
  return e == ReadError::NotADocument ? ReadError::Damaged : e;
}

ReadError readFodt(std::string_view fodt, TextBuilder& out) {
  const ReadError e = readContent(fodt, out);
  return e == ReadError::NotADocument ? ReadError::Damaged : e;
}

}  // namespace tallybird::readers
