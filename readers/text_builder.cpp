// SPDX-License-Identifier: MIT
#include "readers/text_builder.h"

#include <algorithm>
#include <utility>

#include "readers/document.h"

namespace tallybird::readers {
namespace {

bool isCollapsible(QChar c) {
  const char16_t u = c.unicode();
  return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\f';
}

}  // namespace

void TextBuilder::put(QStringView chars) {
  if (full_ || chars.isEmpty()) return;
  if (std::exchange(pendingSpace_, false) && !lineEmpty_) put(u" ");
  const std::size_t room = kMaxTextUnits - text_.size();
  const auto n = std::min(room, static_cast<std::size_t>(chars.size()));
  text_.append(reinterpret_cast<const char16_t*>(chars.utf16()), n);
  full_ = n < static_cast<std::size_t>(chars.size()) || text_.size() == kMaxTextUnits;
  lineEmpty_ = text_.empty() || text_.back() == u'\n';
}

void TextBuilder::text(QStringView chars) { put(chars); }

void TextBuilder::collapsing(QStringView chars) {
  while (!chars.isEmpty()) {
    const auto word = std::find_if(chars.begin(), chars.end(), isCollapsible) - chars.begin();
    put(chars.first(word));
    chars = chars.sliced(word);
    const auto blanks = std::find_if_not(chars.begin(), chars.end(), isCollapsible) - chars.begin();
    if (blanks > 0) pendingSpace_ = true;
    chars = chars.sliced(blanks);
  }
}

void TextBuilder::preformatted(QStringView chars) {
  while (!chars.isEmpty()) {
    const qsizetype end =
        std::find_if(chars.begin(), chars.end(), [](QChar c) { return c == u'\r' || c == u'\n'; }) -
        chars.begin();
    put(chars.first(end));
    if (end == chars.size()) break;
    // A CR LF cut between two calls gives two breaks; the formats that use this give whole lines.
    lineBreak();
    chars = chars.sliced(chars.sliced(end).startsWith(u"\r\n") ? end + 2 : end + 1);
  }
}

void TextBuilder::spaces(std::size_t count) {
  // One more than the room, so that a run past it marks the text full.
  const std::u16string run(std::min(count, kMaxTextUnits - text_.size() + 1), u' ');
  put(QStringView(run));
}

void TextBuilder::tab() { put(u"\t"); }

void TextBuilder::lineBreak() {
  pendingSpace_ = false;
  put(u"\n");
  lineEmpty_ = true;
}

void TextBuilder::endBlock() {
  if (!lineEmpty_) lineBreak();
  pendingSpace_ = false;
}

std::u16string TextBuilder::take() {
  lineEmpty_ = true;
  pendingSpace_ = false;
  full_ = false;
  return std::exchange(text_, {});
}

}  // namespace tallybird::readers
