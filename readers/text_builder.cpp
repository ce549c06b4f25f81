// SPDX-License-Identifier: MIT
#include "readers/text_builder.h"

#include <algorithm>
#include <utility>

#include "readers/document.h"

namespace tallybird::readers {
namespace {

bool isCollapsible(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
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

std::u16string_view TextBuilder::decode(std::string_view utf8) {
  // UTF-8 never takes fewer bytes than UTF-16 takes units.
  decoded_.resize(utf8.size());
  auto* const begin = reinterpret_cast<QChar*>(decoded_.data());
  const QByteArrayView bytes(utf8.data(), static_cast<qsizetype>(utf8.size()));
  decoded_.resize(static_cast<std::size_t>(utf8_.appendToBuffer(begin, bytes) - begin));
  return decoded_;
}

void TextBuilder::text(QStringView chars) { put(chars); }

void TextBuilder::text(std::string_view utf8) {
  if (!full_) put(decode(utf8));
}

void TextBuilder::collapsing(QStringView chars) {
  if (full_) return;
  decoded_.assign(reinterpret_cast<const char16_t*>(chars.utf16()),
                  static_cast<std::size_t>(chars.size()));
  collapseDecoded();
}

void TextBuilder::collapsing(std::string_view utf8) {
  if (full_) return;
  decode(utf8);
  collapseDecoded();
}

void TextBuilder::collapseDecoded() {
  // In place: each run of white space between two words becomes one space; a run at either
  // end is left pending, for put() to write only where the line has begun.
  std::size_t kept = 0;
  bool blank = false;                  // white space since the last character kept
  for (const char16_t c : decoded_) {  // what is kept never overtakes what is read
    if (isCollapsible(c)) {
      blank = true;
      continue;
    }
    if (std::exchange(blank, false)) {
      if (kept == 0) {
        pendingSpace_ = true;
      } else {
        decoded_[kept++] = u' ';
      }
    }
    decoded_[kept++] = c;
  }
  put(std::u16string_view(decoded_.data(), kept));
  if (blank) pendingSpace_ = true;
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
