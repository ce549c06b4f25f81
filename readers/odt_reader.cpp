// SPDX-License-Identifier: MIT
// OpenDocument text, walked as its content inflates. White space in a paragraph collapses as
// the format defines it: runs of it are one space, and none starts a paragraph.
#include <algorithm>
#include <charconv>

#include "readers/package_readers.h"
#include "readers/xml_part.h"

namespace tallybird::readers {
namespace {

constexpr std::string_view kOfficeNs = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kTextNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view kSvgNs = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";
constexpr std::string_view kTextMimeType = "application/vnd.oasis.opendocument.text";

bool isText(std::string_view uri, std::string_view name, std::string_view wanted) {
  return uri == kTextNs && name == wanted;
}

// What a reader of the document never sees: annotations, the record of tracked changes, the
// notes' marks in the text, and the titles and descriptions of drawings.
bool isHidden(const XmlElement& element) {
  const std::string_view name = element.name;
  if (element.uri == kOfficeNs) return name == "annotation" || name == "annotation-end";
  if (element.uri == kSvgNs) return true;
  return element.uri == kTextNs && (name == "tracked-changes" || name == "note-citation");
}

// The number of spaces a text:s stands for: its c (blanks around it aside), one without it,
// none when c is no number.
std::size_t spacesOf(const XmlElement& element) {
  const std::string value = element.attribute("c");
  if (value.empty()) return 1;
  std::string_view count = value;
  count.remove_prefix(std::min(count.find_first_not_of(' '), count.size()));
  count.remove_suffix(count.size() - (count.find_last_not_of(' ') + 1));
  std::size_t n = 0;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), n);
  return error == std::errc() && end == count.data() + count.size() ? n : 0;
}

// The content of the first office:text into `body`, with the bodies of notes after it.
class Content final : public XmlWalker {
 public:
  explicit Content(TextBuilder& body) : body_(body) {}

  Inside start(const XmlElement& element) override;
  void end(std::string_view uri, std::string_view name) override;
  void text(std::string_view utf8) override {
    if (depth_ > 0) out_->collapsing(utf8);
  }
  [[nodiscard]] bool done() const override { return ended_ || out_->full(); }

  // NotADocument when the XML holds no office:text; the notes then follow the body.
  [[nodiscard]] ReadError result(ReadError parsed) {
    if (parsed != ReadError::None) return parsed;
    if (!found_) return ReadError::NotADocument;
    body_.text(notes_.take());
    return ReadError::None;
  }

 private:
  TextBuilder& body_;
  TextBuilder notes_;
  TextBuilder* out_ = &body_;
  std::size_t depth_ = 0;  // within office:text, which is 1
  bool found_ = false;
  bool ended_ = false;  // office:text is over
};

XmlWalker::Inside Content::start(const XmlElement& element) {
  if (depth_ == 0) {
    if (element.uri == kOfficeNs && element.name == "text") {
      found_ = true;
      depth_ = 1;
    }
    return Inside::Read;
  }
  if (isHidden(element)) return Inside::Skip;
  if (isText(element.uri, element.name, "s")) {
    out_->spaces(spacesOf(element));
  } else if (isText(element.uri, element.name, "tab")) {
    out_->tab();
  } else if (isText(element.uri, element.name, "line-break")) {
    out_->lineBreak();
  } else if (isText(element.uri, element.name, "note-body")) {
    out_ = &notes_;
  }
  ++depth_;
  return Inside::Read;
}

void Content::end(std::string_view uri, std::string_view name) {
  if (depth_ == 0) return;
  if (--depth_ == 0) {
    ended_ = true;
  } else if (isText(uri, name, "p") || isText(uri, name, "h")) {
    out_->lineBreak();
  } else if (isText(uri, name, "note-body")) {
    out_ = &body_;
  }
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
  Content content(out);
  const ReadError e = content.result(walkEntry(zip, "content.xml", content));
  return e == ReadError::NotADocument ? ReadError::Damaged : e;
}

ReadError readFodt(std::string_view fodt, TextBuilder& out) {
  Content content(out);
  const ReadError e = content.result(walkXml(fodt, content));
  return e == ReadError::NotADocument ? ReadError::Damaged : e;
}

}  // namespace tallybird::readers
