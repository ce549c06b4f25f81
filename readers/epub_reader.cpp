// SPDX-License-Identifier: MIT
// EPUB: META-INF/container.xml names the package document, whose spine orders the documents of
// its manifest.
#include <QDir>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QXmlStreamReader>

#include "readers/html_reader.h"
#include "readers/package_readers.h"

namespace tallybird::readers {
namespace {

// The bytes as a QByteArray that does not copy them: `bytes` must outlive it.
QByteArray rawBytes(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Damaged when `xml` stopped at an error, None otherwise.
ReadError endOf(const QXmlStreamReader& xml) {
  return xml.hasError() ? ReadError::Damaged : ReadError::None;
}

// The value of the attribute `name` (in any namespace) of the element `xml` is on.
QString attribute(const QXmlStreamReader& xml, QStringView name) {
  for (const QXmlStreamAttribute& a : xml.attributes()) {
    if (a.name() == name) return a.value().toString();
  }
  return {};
}

// The value of `attributeName` of each element named `element` in the XML `bytes`, in order.
QStringList attributesOf(std::string_view bytes, QStringView element, QStringView attributeName,
                         bool& damaged) {
  QStringList values;
  QXmlStreamReader xml(rawBytes(bytes));
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element) {
      values.append(attribute(xml, attributeName));
    }
  }
  damaged = xml.hasError();
  return values;
}

// The name in the package of `href`, a link from a file in `folder`.
QString resolve(const QString& folder, const QString& href) {
  const QString path = QUrl::fromPercentEncoding(href.section(u'#', 0, 0).toUtf8());
  return QDir::cleanPath(folder + path);
}

// The documents of the spine of the package document `opfName`, in order.
ReadError spineOf(const ZipPackage& zip, const QString& opfName, QStringList& documents) {
  std::string opf;
  if (const ReadError e = zip.read(opfName.toStdString(), opf); e != ReadError::None) return e;
  const QString folder = opfName.left(opfName.lastIndexOf(u'/') + 1);
  QHash<QString, QString> items;  // manifest: id -> name in the package
  QXmlStreamReader xml(rawBytes(opf));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"item") {
      items.insert(attribute(xml, u"id"), resolve(folder, attribute(xml, u"href")));
    } else if (xml.name() == u"itemref") {
      const QString name = items.value(attribute(xml, u"idref"));
      if (!name.isEmpty()) documents.append(name);
    }
  }
  return endOf(xml);
}

// Whether META-INF/encryption.xml encrypts one of `documents` (fonts alone may be obfuscated).
bool encryptsAny(const ZipPackage& zip, const QStringList& documents) {
  std::string encryption;
  if (!zip.contains("META-INF/encryption.xml") ||
      zip.read("META-INF/encryption.xml", encryption) != ReadError::None) {
    return false;
  }
  bool damaged = false;
  const QStringList uris = attributesOf(encryption, u"CipherReference", u"URI", damaged);
  const QSet<QString> encrypted(uris.begin(), uris.end());
  for (const QString& document : documents) {
    if (encrypted.contains(document)) return true;
  }
  return damaged;
}

}  // namespace

ReadError readEpub(const ZipPackage& zip, TextBuilder& out) {
  std::string container;
  if (!zip.contains("META-INF/container.xml")) return ReadError::NotADocument;
  if (const ReadError e = zip.read("META-INF/container.xml", container); e != ReadError::None) {
    return e;
  }
  bool damaged = false;
  const QStringList roots = attributesOf(container, u"rootfile", u"full-path", damaged);
  if (damaged || roots.isEmpty() || roots.front().isEmpty()) return ReadError::Damaged;
  QStringList documents;
  if (const ReadError e = spineOf(zip, QDir::cleanPath(roots.front()), documents);
      e != ReadError::None) {
    return e;
  }
  if (encryptsAny(zip, documents)) return ReadError::Encrypted;
  std::string html;
  for (const QString& document : documents) {
    if (const ReadError e = zip.read(document.toStdString(), html); e != ReadError::None) return e;
    readHtml(html, out);
    out.endBlock();
    if (out.full()) break;
  }
  return ReadError::None;
}

}  // namespace tallybird::readers
