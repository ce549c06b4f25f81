// SPDX-License-Identifier: MIT
// What the XML readers of packages share: libxml2's SAX parser, fed a part as it inflates, which
// fetches nothing, expands the entities a document declares within it only as far as libxml2
// finds in proportion, and hands a walker each element and each run of text in order.
#pragma once

#include <string>
#include <string_view>

#include "readers/document.h"
#include "readers/zip_package.h"

namespace tallybird::readers {

// An element as it starts: its namespace (empty for none), its local name and its attributes.
class XmlElement {
 public:
  XmlElement(std::string_view uri, std::string_view name, const unsigned char** attributes,
             int count)
      : uri(uri), name(name), attributes_(attributes), count_(count) {}

  // The value of the attribute named `local` (in any namespace); empty when there is none.
  [[nodiscard]] std::string attribute(std::string_view local) const;

  std::string_view uri;
  std::string_view name;

 private:
  const unsigned char** attributes_;  // libxml2's: name, prefix, namespace, value, end, ...
  int count_;
};

// What a reader does with each part of the XML as the parser meets it.
class XmlWalker {
 public:
  enum class Inside { Read, Skip };  // whether to walk what an element holds, and its end

  virtual ~XmlWalker() = default;
  [[nodiscard]] virtual Inside start(const XmlElement& element) = 0;
  virtual void end(std::string_view uri, std::string_view name) = 0;
  // Character data and CDATA sections alike, UTF-8, perhaps in several pieces.
  virtual void text(std::string_view utf8) = 0;
  // Whether the walker has what it came for, so that the parse stops here.
  [[nodiscard]] virtual bool done() const = 0;
};

// Walks the XML `xml`: Damaged when it is not well formed (up to where the walker is done).
[[nodiscard]] ReadError walkXml(std::string_view xml, XmlWalker& walker);
// Walks the entry `name` of `zip` as it inflates: the error of inflating it, or of walkXml.
[[nodiscard]] ReadError walkEntry(const ZipPackage& zip, const std::string& name,
                                  XmlWalker& walker);

}  // namespace tallybird::readers
