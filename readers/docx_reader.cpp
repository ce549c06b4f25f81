// SPDX-License-Identifier: MIT
// WordprocessingML, walked as its parts inflate.
#include <QDir>
#include <QString>
#include <vector>

#include "readers/package_readers.h"
#include "readers/xml_part.h"

namespace tallybird::readers {
namespace {

constexpr std::string_view kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view kStrictWordNs = "http://purl.oclc.org/ooxml/wordprocessingml/main";
constexpr std::string_view kCompatibilityNs =
    "http://schemas.openxmlformats.org/markup-compatibility/2006";

// Finds the first relationship whose type ends with `/type` and whose target is in the package.
class Relationships final : public XmlWalker {
 public:
  explicit Relationships(std::string_view type) : type_(type) {}

  Inside start(const XmlElement& element) override {
    if (element.name != "Relationship") return Inside::Read;
    const std::string relType = element.attribute("Type");
    if (!std::string_view(relType).ends_with(type_) || relType.size() == type_.size() ||
        relType[relType.size() - type_.size() - 1] != '/') {
      return Inside::Read;
    }
    if (element.attribute("TargetMode") == "External") return Inside::Read;
    target_ = element.attribute("Target");
    found_ = true;
    return Inside::Read;
  }
  void end(std::string_view, std::string_view) override {}
  void text(std::string_view) override {}
  [[nodiscard]] bool done() const override { return found_; }

  [[nodiscard]] const std::string& target() const { return target_; }

 private:
  std::string_view type_;
  std::string target_;
  bool found_ = false;
};

// The target of the first relationship in the part `relsName` whose type ends with
// `/type`, as a name in the package; relative targets start from `folder`. Empty when there is
// none.
std::string relationshipTarget(const ZipPackage& zip, const std::string& relsName,
                               std::string_view type, const QString& folder) {
  if (!zip.contains(relsName)) return {};
  Relationships relationships(type);
  if (walkEntry(zip, relsName, relationships) != ReadError::None || !relationships.done()) {
    return {};
  }
  const QString target = QString::fromStdString(relationships.target());
  const QString name = target.startsWith(u'/') ? target.mid(1) : folder + target;
  return QDir::cleanPath(name).toStdString();
}

bool isWord(std::string_view uri) { return uri == kWordNs || uri == kStrictWordNs; }

// Properties (pPr, rPr, sectPr...) and what never shows: their w:tab elements are tab stops.
bool isSkipped(std::string_view name) {
  return name.ends_with("Pr") || name == "del" || name == "moveFrom" || name == "tblGrid" ||
         name == "commentReference";
}

// Separators of the notes part, and the notes Word keeps for them.
bool isSeparatorNote(const XmlElement& element) {
  const std::string type = element.attribute("type");
  return !type.empty() && type != "normal";
}

// The text of a part whose root is `root` (document, footnotes or endnotes).
class Part final : public XmlWalker {
 public:
  Part(std::string_view root, TextBuilder& out) : root_(root), out_(out) {}

  Inside start(const XmlElement& element) override;
  void end(std::string_view uri, std::string_view name) override {
    inText_ = false;
    if (isWord(uri) && name == "p") out_.lineBreak();
  }
  void text(std::string_view utf8) override {
    if (inText_ && inCode_ == 0) out_.text(utf8);
  }
  [[nodiscard]] bool done() const override { return out_.full(); }

  // NotADocument when the root is another (and the XML sound), Damaged when there is none.
  [[nodiscard]] ReadError result(ReadError parsed) const {
    if (wrongRoot_ && parsed == ReadError::None) return ReadError::NotADocument;
    if (!rootSeen_ && parsed == ReadError::None) return ReadError::Damaged;
    return parsed;
  }

 private:
  void field(const XmlElement& element);

  std::string_view root_;
  TextBuilder& out_;
  // Fields whose code is being read: true until their separator, where their result begins.
  std::vector<bool> fields_;
  std::size_t inCode_ = 0;
  bool rootSeen_ = false;
  bool wrongRoot_ = false;
  bool inText_ = false;  // within a w:t, whose characters show
};

XmlWalker::Inside Part::start(const XmlElement& element) {
  if (!rootSeen_) {
    rootSeen_ = true;
    // Another root is read through unseen: whether its XML is sound tells a damaged part.
    wrongRoot_ = !isWord(element.uri) || element.name != root_;
    return wrongRoot_ ? Inside::Skip : Inside::Read;
  }
  if (!isWord(element.uri)) {
    // Of alternative content, the first choice; the fallback repeats it.
    const bool fallback = element.uri == kCompatibilityNs && element.name == "Fallback";
    return fallback ? Inside::Skip : Inside::Read;
  }
  const std::string_view name = element.name;
  if (isSkipped(name) || ((name == "footnote" || name == "endnote") && isSeparatorNote(element))) {
    return Inside::Skip;
  }
  if (name == "t") {
    inText_ = true;
  } else if (name == "fldChar") {
    field(element);
  } else if (inCode_ == 0) {
    if (name == "tab") {
      out_.tab();
    } else if (name == "br" || name == "cr") {
      out_.lineBreak();
    } else if (name == "noBreakHyphen") {
      out_.text(u"\u2011");
    }
  }
  return Inside::Read;
}

void Part::field(const XmlElement& element) {
  const std::string type = element.attribute("fldCharType");
  if (type == "begin") {
    fields_.push_back(true);
    ++inCode_;
  } else if (!fields_.empty() && (type == "separate" || type == "end")) {
    if (fields_.back()) --inCode_;
    fields_.back() = false;
    if (type == "end") fields_.pop_back();
  }
}

ReadError readPart(const ZipPackage& zip, const std::string& name, std::string_view root,
                   TextBuilder& out) {
  Part part(root, out);
  return part.result(walkEntry(zip, name, part));
}

}  // namespace

ReadError readDocx(const ZipPackage& zip, TextBuilder& out) {
  const std::string main = relationshipTarget(zip, "_rels/.rels", "officeDocument", QString());
  if (main.empty() || !zip.contains(main)) return ReadError::NotADocument;
  if (const ReadError e = readPart(zip, main, "document", out); e != ReadError::None) return e;

  const QString mainName = QString::fromStdString(main);
  const QString folder = mainName.left(mainName.lastIndexOf(u'/') + 1);
  const std::string rels =
      (folder + QStringLiteral("_rels/") + mainName.mid(folder.size()) + QStringLiteral(".rels"))
          .toStdString();
  // Each notes part is named by its relationship's type and by its root alike.
  for (const std::string_view notesName : {"footnotes", "endnotes"}) {
    const std::string notes = relationshipTarget(zip, rels, notesName, folder);
    if (notes.empty() || !zip.contains(notes)) continue;
    const ReadError e = readPart(zip, notes, notesName, out);
    if (e != ReadError::None) return e == ReadError::NotADocument ? ReadError::Damaged : e;
  }
  return ReadError::None;
}

}  // namespace tallybird::readers
