// SPDX-License-Identifier: MIT
#include "readers/xml_part.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cstddef>
#include <memory>

#include "readers/libxml_errors.h"

namespace tallybird::readers {
namespace {

std::string_view view(const xmlChar* chars) {
  return chars == nullptr ? std::string_view() : reinterpret_cast<const char*>(chars);
}

struct FreeParser {
  void operator()(xmlParserCtxtPtr parser) const {
    if (parser->myDoc != nullptr) xmlFreeDoc(parser->myDoc);
    xmlFreeParserCtxt(parser);
  }
};

// One parse: the walker, and the depth within an element it skips.
class Parse {
 public:
  explicit Parse(XmlWalker& walker) : walker_(walker) {}

  // Parses the next bytes of the document; false once the parse has stopped.
  bool feed(std::string_view bytes);
  // Ends the parse: Damaged unless what was parsed is well formed, namespaces and all.
  ReadError finish();

 private:
  static Parse& of(void* parse) { return *static_cast<Parse*>(parse); }
  static void start(void* parse, const xmlChar* name, const xmlChar*, const xmlChar* uri, int,
                    const xmlChar**, int count, int, const xmlChar** attributes);
  static void end(void* parse, const xmlChar* name, const xmlChar*, const xmlChar* uri);
  static void text(void* parse, const xmlChar* chars, int length);
  static void ignore(void*, xmlErrorPtr) {}
  // An entity the document declares in its DOCTYPE, which libxml2 keeps itself when parsing
  // for callbacks: only internal ones, since it loads no external one.
  static xmlEntityPtr entity(void* parse, const xmlChar* name);
  void stopIfDone();

  XmlWalker& walker_;
  std::unique_ptr<xmlParserCtxt, FreeParser> parser_;
  std::size_t skipped_ = 0;  // depth within an element the walker skips
  bool stopped_ = false;     // by the walker, done
};

void Parse::start(void* parse, const xmlChar* name, const xmlChar*, const xmlChar* uri, int,
                  const xmlChar**, int count, int, const xmlChar** attributes) {
  Parse& p = of(parse);
  if (p.stopped_) return;  // the rest of an entity being expanded
  if (p.skipped_ > 0 || p.walker_.start(XmlElement(view(uri), view(name), attributes, count)) ==
                            XmlWalker::Inside::Skip) {
    ++p.skipped_;
  }
  p.stopIfDone();
}

void Parse::end(void* parse, const xmlChar* name, const xmlChar*, const xmlChar* uri) {
  Parse& p = of(parse);
  if (p.stopped_) return;
  if (p.skipped_ > 0) {
    --p.skipped_;
  } else {
    p.walker_.end(view(uri), view(name));
  }
  p.stopIfDone();
}

void Parse::text(void* parse, const xmlChar* chars, int length) {
  Parse& p = of(parse);
  if (p.stopped_ || p.skipped_ > 0) return;
  p.walker_.text(
      std::string_view(reinterpret_cast<const char*>(chars), static_cast<std::size_t>(length)));
  p.stopIfDone();
}

xmlEntityPtr Parse::entity(void* parse, const xmlChar* name) {
  return xmlSAX2GetEntity(of(parse).parser_.get(), name);
}

void Parse::stopIfDone() {
  if (!stopped_ && walker_.done()) {
    stopped_ = true;
    xmlStopParser(parser_.get());
  }
}

bool Parse::feed(std::string_view bytes) {
  if (stopped_) return false;
  if (!parser_) {
    static const bool initialised = (xmlInitParser(), true);
    (void)initialised;
    // Only the callbacks below: no external subset or entity is ever loaded.
    xmlSAXHandler sax{};  // copied by the parser
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = start;
    sax.endElementNs = end;
    sax.characters = text;
    sax.ignorableWhitespace = text;
    sax.cdataBlock = text;
    sax.serror = ignore;
    sax.getEntity = entity;
    // The first bytes tell the parser the document's encoding.
    const std::size_t first = std::min<std::size_t>(bytes.size(), 4);
    parser_.reset(
        xmlCreatePushParserCtxt(&sax, this, bytes.data(), static_cast<int>(first), nullptr));
    if (!parser_) return false;
    xmlCtxtUseOptions(parser_.get(), XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    bytes.remove_prefix(first);
  }
  // libxml2 takes an int's worth at a time.
  constexpr std::size_t kMost = std::size_t{1} << 30;
  while (!bytes.empty() && !stopped_) {
    const std::size_t n = std::min(bytes.size(), kMost);
    if (xmlParseChunk(parser_.get(), bytes.data(), static_cast<int>(n), 0) != 0 &&
        parser_->disableSAX) {
      return false;
    }
    bytes.remove_prefix(n);
  }
  return !stopped_;
}

ReadError Parse::finish() {
  if (!parser_) return ReadError::Damaged;  // no bytes: no document
  if (!stopped_) xmlParseChunk(parser_.get(), nullptr, 0, 1);
  return parser_->wellFormed && parser_->nsWellFormed ? ReadError::None : ReadError::Damaged;
}

}  // namespace

std::string XmlElement::attribute(std::string_view local) const {
  for (int i = 0; i < count_; ++i) {
    const unsigned char* const* a = attributes_ + std::ptrdiff_t{5} * i;
    if (view(a[0]) != local) continue;
    std::string_view raw(reinterpret_cast<const char*>(a[3]),
                         static_cast<std::size_t>(a[4] - a[3]));
    // Without entity replacement libxml2 leaves each & of a value as a character reference,
    // and only those: the one "&#38;" the value can hold.
    constexpr std::string_view kAmpersand = "&#38;";
    std::string value;
    for (std::size_t at; (at = raw.find(kAmpersand)) != std::string_view::npos;) {
      value.append(raw.substr(0, at)) += '&';
      raw.remove_prefix(at + kAmpersand.size());
    }
    return value.append(raw);
  }
  return {};
}

ReadError walkXml(std::string_view xml, XmlWalker& walker) {
  const QuietLibxmlErrors quiet;
  Parse parse(walker);
  parse.feed(xml);
  return parse.finish();
}

ReadError walkEntry(const ZipPackage& zip, const std::string& name, XmlWalker& walker) {
  const QuietLibxmlErrors quiet;
  Parse parse(walker);
  const ReadError e = zip.stream(name, [&](std::string_view piece) { return parse.feed(piece); });
  return e != ReadError::None ? e : parse.finish();
}

}  // namespace tallybird::readers
