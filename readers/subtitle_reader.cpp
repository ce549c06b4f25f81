// SPDX-License-Identifier: MIT
// SubRip and WebVTT: blocks of lines between empty lines, each cue a timing line ("-->") and
// its text.
#include <QRegularExpression>
#include <QString>

#include "readers/plain_text.h"
#include "readers/text_readers.h"

namespace tallybird::readers {
namespace {

constexpr QStringView kTimingArrow = u"-->";

// The lines of `text`, ended by CR LF, CR or LF.
QList<QStringView> linesOf(QStringView text) {
  QList<QStringView> lines;
  while (!text.isEmpty()) {
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    lines.append(text.first(end));
    qsizetype next = end;
    if (next < text.size()) next += text.sliced(end).startsWith(u"\r\n") ? 2 : 1;
    text = text.sliced(next);
  }
  return lines;
}

// One line of a cue as it shows: tags (<i>, <c.x>, <v Ana>, <00:01.000>) and SubRip's style
// overrides ({\an8}) left out, and in WebVTT character references decoded.
void cueLine(QStringView line, bool webVtt, TextBuilder& out) {
  static const QRegularExpression kTags(QStringLiteral(R"(<[^>]*>|\{\\[^}]*\})"));
  static const QRegularExpression kReference(
      QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z]+);"));
  QString shown = line.toString().remove(kTags);
  if (webVtt) {
    QString decoded;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& m : kReference.globalMatch(shown)) {
      decoded += QStringView(shown).sliced(at, m.capturedStart() - at);
      decoded += decodeReference(m.capturedView());
      at = m.capturedEnd();
    }
    decoded += QStringView(shown).sliced(at);
    shown = decoded;
  }
  out.collapsing(shown);
  out.endBlock();
}

// Reads the blocks of `text`; `skipBlock` tells the blocks that hold no cue by their first line.
template <typename SkipBlock>
void readCues(QStringView text, bool webVtt, SkipBlock skipBlock, TextBuilder& out) {
  const QList<QStringView> lines = linesOf(text);
  qsizetype i = 0;
  while (i < lines.size() && !out.full()) {
    if (lines[i].trimmed().isEmpty()) {
      ++i;
      continue;
    }
    const qsizetype start = i;
    qsizetype end = start;
    while (end < lines.size() && !lines[end].trimmed().isEmpty()) ++end;
    i = end;
    if (skipBlock(lines[start])) continue;
    qsizetype timing = start;
    while (timing < end && !lines[timing].contains(kTimingArrow)) ++timing;
    for (qsizetype line = timing + 1; line < end; ++line) cueLine(lines[line], webVtt, out);
  }
}

}  // namespace

void readSubRip(QStringView subtitles, TextBuilder& out) {
  readCues(
      subtitles, false, [](QStringView) { return false; }, out);
}

void readWebVtt(QStringView subtitles, TextBuilder& out) {
  bool header = true;  // the first block: WEBVTT and its header lines
  readCues(
      subtitles, true,
      [&header](QStringView first) {
        if (std::exchange(header, false)) return true;
        for (const QStringView word : {u"NOTE", u"STYLE", u"REGION"}) {
          if (first == word || first.startsWith(word.toString() + u' ') ||
              first.startsWith(word.toString() + u'\t')) {
            return true;
          }
        }
        return false;
      },
      out);
}

}  // namespace tallybird::readers
