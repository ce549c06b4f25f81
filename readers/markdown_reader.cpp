// SPDX-License-Identifier: MIT
// Markdown, parsed by md4c, which calls back for each block, span and stretch of text.
#include <md4c.h>

#include <QByteArray>
#include <QString>
#include <string>

#include "readers/html_reader.h"
#include "readers/plain_text.h"
#include "readers/text_readers.h"

namespace tallybird::readers {
namespace {

struct Walk {
  TextBuilder& out;
  int images = 0;       // depth within images, whose alternative text does not show
  bool inCode = false;  // within a code block, whose white space shows
  bool inHtml = false;  // within a block of raw HTML
  std::string html{};   // the block of raw HTML read so far
};

int enterBlock(MD_BLOCKTYPE type, void*, void* data) {
  auto& walk = *static_cast<Walk*>(data);
  if (type == MD_BLOCK_DOC) return 0;
  walk.out.endBlock();
  walk.inCode = type == MD_BLOCK_CODE;
  walk.inHtml = type == MD_BLOCK_HTML;
  return walk.out.full() ? 1 : 0;
}

int leaveBlock(MD_BLOCKTYPE type, void*, void* data) {
  auto& walk = *static_cast<Walk*>(data);
  if (type == MD_BLOCK_HTML) {
    readHtml(walk.html, walk.out);
    walk.html.clear();
  }
  walk.inCode = false;
  walk.inHtml = false;
  walk.out.endBlock();
  return walk.out.full() ? 1 : 0;
}

int enterSpan(MD_SPANTYPE type, void*, void* data) {
  if (type == MD_SPAN_IMG) ++static_cast<Walk*>(data)->images;
  return 0;
}

int leaveSpan(MD_SPANTYPE type, void*, void* data) {
  if (type == MD_SPAN_IMG) --static_cast<Walk*>(data)->images;
  return 0;
}

int text(MD_TEXTTYPE type, const MD_CHAR* chars, MD_SIZE size, void* data) {
  auto& walk = *static_cast<Walk*>(data);
  if (walk.images > 0) return 0;
  const auto n = static_cast<qsizetype>(size);
  switch (type) {
    case MD_TEXT_HTML:
      // Raw HTML shows as HTML: a block of it is read whole, a tag within a line hides.
      if (walk.inHtml) walk.html.append(chars, size);
      break;
    case MD_TEXT_BR:
      walk.out.lineBreak();
      break;
    case MD_TEXT_SOFTBR:
      walk.out.collapsing(u" ");
      break;
    case MD_TEXT_NULLCHAR:
      walk.out.text(u"\uFFFD");
      break;
    case MD_TEXT_ENTITY:
      walk.out.text(decodeReference(QString::fromUtf8(chars, n)));
      break;
    default:
      if (walk.inCode) {
        walk.out.preformatted(QString::fromUtf8(chars, n));
      } else {
        walk.out.collapsing(QString::fromUtf8(chars, n));
      }
      break;
  }
  return walk.out.full() ? 1 : 0;
}

}  // namespace

void readMarkdown(QStringView markdown, TextBuilder& out) {
  const QByteArray utf8 = markdown.toUtf8();
  MD_PARSER parser{};
  parser.abi_version = 0;
  parser.flags = MD_DIALECT_GITHUB;
  parser.enter_block = enterBlock;
  parser.leave_block = leaveBlock;
  parser.enter_span = enterSpan;
  parser.leave_span = leaveSpan;
  parser.text = text;
  Walk walk{.out = out};
  md_parse(utf8.constData(), static_cast<MD_SIZE>(utf8.size()), &parser, &walk);
}

}  // namespace tallybird::readers
