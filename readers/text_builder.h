// SPDX-License-Identifier: MIT
// Builds a document's text as the readers walk it: paragraphs and line breaks ended by LF,
// runs of white space collapsed where the format collapses them, and no more than
// kMaxTextUnits kept.
#pragma once

#include <QStringDecoder>
#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

namespace tallybird::readers {

class TextBuilder {
 public:
  // Adds `chars` as they are; `utf8` is whole characters of valid UTF-8, as a parser gives.
  void text(QStringView chars);
  void text(std::string_view utf8);
  // Adds `chars` with each run of white space (space, tab, CR, LF, FF) as one space; a space
  // that would start a line or end one before its break is left out.
  void collapsing(QStringView chars);
  void collapsing(std::string_view utf8);
  // Adds `chars` as they are, each line end in them (CR LF, CR or LF) as a line break.
  void preformatted(QStringView chars);
  // Adds `count` spaces that no collapsing removes.
  void spaces(std::size_t count);
  void tab();
  // Ends the line here, even an empty one.
  void lineBreak();
  // Ends the line unless it is empty: the end of a block such as an HTML paragraph.
  void endBlock();
  // Whether kMaxTextUnits are reached, so that the rest cannot be kept.
  [[nodiscard]] bool full() const { return full_; }
  // The text built so far; the builder starts again empty.
  [[nodiscard]] std::u16string take();

 private:
  void put(QStringView chars);
  // `utf8` in UTF-16, in decoded_.
  std::u16string_view decode(std::string_view utf8);
  // Adds decoded_ as collapsing() does.
  void collapseDecoded();

  std::u16string text_;
  std::u16string decoded_;  // reused for each piece collapsed or decoded, to allocate once
  QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
  bool lineEmpty_ = true;
  bool pendingSpace_ = false;  // a collapsed space, written before the next text on the line
  bool full_ = false;
};

}  // namespace tallybird::readers
