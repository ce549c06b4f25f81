// SPDX-License-Identifier: MIT
// WordprocessingML, walked with QXmlStreamReader.
#include <QDir>
#include <QString>
#include <vector>

#include "readers/package_readers.h"
#include "readers/xml_part.h"

namespace tallybird::readers {
namespace {

constexpr QStringView kWordNs = u"http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr QStringView kStrictWordNs = u"http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr QStringView kCompatibilityNs =
    u"http://schemas.openxmlformats.org/markup-compatibility/2006";

// The target of the first relationship in the part `relsName` whose type ends with
// `/type`, as a name in the package; relative targets start from `folder`. Empty when there is
// none.
std::string relationshipTarget(const ZipPackage& zip, const std::string& relsName, QStringView type,
                               const QString& folder) {
  std::string rels;
  if (!zip.contains(relsName) || zip.read(relsName, rels) != ReadError::None) return {};
  QXmlStreamReader xml(rawBytes(rels));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship") continue;
    const QString relType = attribute(xml, u"Type");
    if (!relType.endsWith(type) || !relType.chopped(type.size()).endsWith(u'/')) continue;
    if (attribute(xml, u"TargetMode") == u"External") continue;
    const QString target = attribute(xml, u"Target");
    const QString name = target.startsWith(u'/') ? target.mid(1) : folder + target;
    return QDir::cleanPath(name).toStdString();
  }
  return {};
}

bool isWord(const QXmlStreamReader& xml) {
  return xml.namespaceUri() == kWordNs || xml.namespaceUri() == kStrictWordNs;
}

// Properties (pPr, rPr, sectPr...) and what never shows: their w:tab elements are tab stops.
bool isSkipped(QStringView name) {
  return name.endsWith(u"Pr") || name == u"del" || name == u"moveFrom" || name == u"tblGrid" ||
         name == u"commentReference";
}

// Separators of the notes part, and the notes Word keeps for them.
bool isSeparatorNote(const QXmlStreamReader& xml) {
  const QString type = attribute(xml, u"type");
  return !type.isEmpty() && type != u"normal";
}

// The text of the part `bytes` whose root is `root` (document, footnotes or endnotes).
ReadError readPart(std::string_view bytes, QStringView root, TextBuilder& out) {
  QXmlStreamReader xml(rawBytes(bytes));
  // Fields whose code is being read: true until their separator, where their result begins.
  std::vector<bool> fields;
  std::size_t inCode = 0;
  bool rootSeen = false;
  bool inText = false;  // within a w:t, whose characters show
  while (!xml.atEnd() && !out.full()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::Characters) {
      if (inText && inCode == 0) out.text(xml.text());
      continue;
    }
    if (token == QXmlStreamReader::EndElement) {
      inText = false;
      if (isWord(xml) && xml.name() == u"p") out.lineBreak();
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    if (!rootSeen) {
      if (!isWord(xml) || xml.name() != root) return ReadError::NotADocument;
      rootSeen = true;
      continue;
    }
    if (!isWord(xml)) {
      // Of alternative content, the first choice; the fallback repeats it.
      if (xml.namespaceUri() == kCompatibilityNs && xml.name() == u"Fallback") {
        xml.skipCurrentElement();
      }
      continue;
    }
    const QStringView name = xml.name();
    if (isSkipped(name) || ((name == u"footnote" || name == u"endnote") && isSeparatorNote(xml))) {
      xml.skipCurrentElement();
    } else if (name == u"t") {
      inText = true;
    } else if (name == u"tab") {
      if (inCode == 0) out.tab();
    } else if (name == u"br" || name == u"cr") {
      if (inCode == 0) out.lineBreak();
    } else if (name == u"noBreakHyphen") {
      if (inCode == 0) out.text(u"\u2011");
    } else if (name == u"fldChar") {
      const QString type = attribute(xml, u"fldCharType");
      if (type == u"begin") {
        fields.push_back(true);
        ++inCode;
      } else if (!fields.empty() && (type == u"separate" || type == u"end")) {
        if (fields.back()) --inCode;
        fields.back() = false;
        if (type == u"end") fields.pop_back();
      }
    }
  }
  if (!rootSeen && !xml.hasError()) return ReadError::Damaged;
  return endOf(xml);
}

}  // namespace

ReadError readDocx(const ZipPackage& zip, TextBuilder& out) {
  const std::string main = relationshipTarget(zip, "_rels/.rels", u"officeDocument", QString());
  if (main.empty() || !zip.contains(main)) return ReadError::NotADocument;
  std::string bytes;
  if (const ReadError e = zip.read(main, bytes); e != ReadError::None) return e;
  if (const ReadError e = readPart(bytes, u"document", out); e != ReadError::None) return e;

  const QString mainName = QString::fromStdString(main);
  const QString folder = mainName.left(mainName.lastIndexOf(u'/') + 1);
  const std::string rels =
      (folder + QStringLiteral("_rels/") + mainName.mid(folder.size()) + QStringLiteral(".rels"))
          .toStdString();
  // Each notes part is named by its relationship's type and by its root alike.
  for (const QStringView notesName : {u"footnotes", u"endnotes"}) {
    const std::string notes = relationshipTarget(zip, rels, notesName, folder);
    if (notes.empty() || !zip.contains(notes)) continue;
    if (const ReadError e = zip.read(notes, bytes); e != ReadError::None) return e;
    const ReadError e = readPart(bytes, notesName, out);
    if (e != ReadError::None) return e == ReadError::NotADocument ? ReadError::Damaged : e;
  }
  return ReadError::None;
}

}  // namespace tallybird::readers
