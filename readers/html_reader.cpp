// SPDX-License-Identifier: MIT
#include "readers/html_reader.h"

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>

#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include "readers/format_sniff.h"
#include "readers/libxml_errors.h"
#include "readers/plain_text.h"

namespace tallybird::readers {
namespace {

// Elements that start and end lines of their own. Sorted, for a binary search.
constexpr auto kBlocks = std::to_array<std::string_view>({
    "address",   "article", "aside",   "blockquote", "body",  "caption",  "center",   "dd",
    "details",   "dialog",  "dir",     "div",        "dl",    "dt",       "fieldset", "figcaption",
    "figure",    "footer",  "form",    "frameset",   "h1",    "h2",       "h3",       "h4",
    "h5",        "h6",      "header",  "hgroup",     "hr",    "html",     "legend",   "li",
    "listing",   "main",    "menu",    "nav",        "ol",    "optgroup", "option",   "p",
    "plaintext", "pre",     "section", "summary",    "table", "tbody",    "td",       "textarea",
    "tfoot",     "th",      "thead",   "tr",         "ul",
});
// Elements whose content a browser does not show.
constexpr auto kHidden =
    std::to_array<std::string_view>({"head", "noscript", "script", "style", "template", "title"});
// Elements whose white space shows as it is.
constexpr auto kPreformatted =
    std::to_array<std::string_view>({"listing", "plaintext", "pre", "textarea", "xmp"});
static_assert(std::is_sorted(kBlocks.begin(), kBlocks.end()) &&
              std::is_sorted(kHidden.begin(), kHidden.end()) &&
              std::is_sorted(kPreformatted.begin(), kPreformatted.end()));

constexpr std::size_t kChunkBytes = std::size_t{1} << 20;  // fed to the parser at a time

template <std::size_t N>
bool isOneOf(const std::array<std::string_view, N>& sorted, const xmlChar* name) {
  return std::binary_search(sorted.begin(), sorted.end(),
                            std::string_view(reinterpret_cast<const char*>(name)));
}

struct Walk {
  TextBuilder& out;
  htmlParserCtxtPtr parser = nullptr;
  int hidden = 0;        // depth within elements that do not show
  int preformatted = 0;  // depth within elements whose white space shows
};

Walk& walkOf(void* context) {
  return *static_cast<Walk*>(static_cast<htmlParserCtxtPtr>(context)->_private);
}

void startElement(void* context, const xmlChar* name, const xmlChar**) {
  Walk& walk = walkOf(context);
  if (isOneOf(kHidden, name)) ++walk.hidden;
  if (isOneOf(kPreformatted, name)) ++walk.preformatted;
  if (walk.hidden > 0) return;
  if (isOneOf(kBlocks, name)) walk.out.endBlock();
  if (std::string_view(reinterpret_cast<const char*>(name)) == "br") walk.out.lineBreak();
}

void endElement(void* context, const xmlChar* name) {
  Walk& walk = walkOf(context);
  if (walk.hidden == 0 && isOneOf(kBlocks, name)) walk.out.endBlock();
  if (isOneOf(kHidden, name)) walk.hidden = std::max(0, walk.hidden - 1);
  if (isOneOf(kPreformatted, name)) walk.preformatted = std::max(0, walk.preformatted - 1);
  if (walk.out.full()) xmlStopParser(walk.parser);
}

void characters(void* context, const xmlChar* chars, int length) {
  Walk& walk = walkOf(context);
  if (walk.hidden > 0) return;
  const std::string_view text(reinterpret_cast<const char*>(chars),
                              static_cast<std::size_t>(length));
  if (walk.preformatted > 0) {
    walk.out.preformatted(QString::fromUtf8(text.data(), length));
  } else {
    walk.out.collapsing(text);
  }
  if (walk.out.full()) xmlStopParser(walk.parser);
}

struct FreeParser {
  void operator()(htmlParserCtxtPtr parser) const {
    if (parser->myDoc != nullptr) xmlFreeDoc(parser->myDoc);
    htmlFreeParserCtxt(parser);
  }
};

}  // namespace

void readHtml(std::string_view html, TextBuilder& out) {
  static const bool initialised = (xmlInitParser(), true);
  (void)initialised;
  const QuietLibxmlErrors quiet;
  htmlSAXHandler sax{};
  sax.startElement = startElement;
  sax.endElement = endElement;
  sax.characters = characters;
  sax.ignorableWhitespace = characters;
  sax.cdataBlock = characters;  // the text of script and style, hidden anyway
  bool utf8 = QByteArrayView(html.data(), static_cast<qsizetype>(html.size())).isValidUtf8();
  // A page that is no UTF-8 and names no charset is Windows-1252, as browsers take it and as
  // a text file of it reads.
  QByteArray recoded;
  if (!utf8 &&
      !QByteArrayView(html.data(), static_cast<qsizetype>(std::min(html.size(), kSniffBytes)))
           .toByteArray()
           .toLower()
           .contains("charset")) {
    recoded = decodeText(html).toUtf8();
    html = std::string_view(recoded.constData(), static_cast<std::size_t>(recoded.size()));
    utf8 = true;
  }
  std::unique_ptr<htmlParserCtxt, FreeParser> parser(htmlCreatePushParserCtxt(
      &sax, nullptr, nullptr, 0, nullptr, utf8 ? XML_CHAR_ENCODING_UTF8 : XML_CHAR_ENCODING_NONE));
  if (!parser) return;
  Walk walk{out, parser.get()};
  parser->_private = &walk;
  // Without user data of its own the parser hands the callbacks itself, which they stop.
  htmlCtxtUseOptions(parser.get(), HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
  do {
    const std::size_t n = std::min(html.size(), kChunkBytes);
    const bool last = n == html.size();
    if (htmlParseChunk(parser.get(), html.data(), static_cast<int>(n), last) != 0 &&
        parser->disableSAX) {
      break;
    }
    html.remove_prefix(n);
    if (last) break;
  } while (!out.full());
  out.endBlock();
}

}  // namespace tallybird::readers
