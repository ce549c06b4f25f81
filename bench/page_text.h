// SPDX-License-Identifier: MIT
// What the window benchmarks type into: page texts of Spanish words in three shapes, and the
// look of the window's page that a bare text box takes to be compared with it.
#pragma once

#include <QFont>
#include <QPlainTextEdit>
#include <QString>
#include <iterator>
#include <string>
#include <string_view>

namespace tallybird::bench {

enum class Shape { Paragraphs, OneLine, OneRun };

// Spanish words in paragraphs of 60 to 80 characters, or on one line, or as one run of letters
// without a blank or a break.
inline std::u16string pageText(Shape shape, std::size_t length) {
  static const std::u16string_view words[] = {u"la",        u"pequeña",  u"ciudad", u"de",
                                              u"Peñíscola", u"escribió", u"1234",   u"páginas"};
  std::u16string out;
  std::size_t lineStart = 0;
  for (std::size_t w = 0; out.size() < length; ++w) {
    if (shape == Shape::OneRun) {
      out += u"abcdefghij";
      continue;
    }
    out += words[w % std::size(words)];
    if (shape == Shape::Paragraphs && out.size() - lineStart >= 60 + w % 21) {
      out += u"\r\n";
      lineStart = out.size();
    } else {
      out += u' ';
    }
  }
  out.resize(length);
  return out;
}

inline QString q(const std::u16string& s) { return QString::fromStdU16String(s); }

// Where unit `at` of `text` lies in a bare box's document, which holds each CR LF as one break.
inline int documentPosition(const std::u16string& text, std::size_t at) {
  int position = static_cast<int>(at);
  for (std::size_t i = 0; i + 1 < at; ++i) {
    if (text[i] == u'\r' && text[i + 1] == u'\n') --position;
  }
  return position;
}

// The size, font, frame, scroll bars and wrapping of a window's page.
struct PageLook {
  QFont font;
  QSize size;
  QFrame::Shape frame;
  Qt::ScrollBarPolicy vertical;
  Qt::ScrollBarPolicy horizontal;
  QTextOption::WrapMode wrap;
};

// The look of `page` as it is now: take it from a shown window, whose layout pass has sized it.
inline PageLook lookOf(const QPlainTextEdit& page) {
  return {page.font(),
          page.size(),
          page.frameShape(),
          page.verticalScrollBarPolicy(),
          page.horizontalScrollBarPolicy(),
          page.wordWrapMode()};
}

// Gives a bare text box `look`, its size too.
inline void takeLook(QPlainTextEdit& box, const PageLook& look) {
  box.setFont(look.font);
  box.resize(look.size);
  box.setFrameShape(look.frame);
  box.setVerticalScrollBarPolicy(look.vertical);
  box.setHorizontalScrollBarPolicy(look.horizontal);
  box.setWordWrapMode(look.wrap);
}

}  // namespace tallybird::bench
