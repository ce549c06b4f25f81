#include "core/counting.h"

#include "core/counter_texts.h"

namespace tallybird {
namespace {

constexpr char16_t kBlank = u' ';
constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kUpperEnye = u'\u00D1';

char16_t upperOf(char16_t c, const TextLocale& locale) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
  return locale.upper(c);
}

struct Tally {
  int letters = 0;
  int digits = 0;
  int spaces = 0;
  int returns = 0;
  int words = 0;
};

// Classifies every character and counts the words in the same pass. Cut at its separators (a
// blank or a CR LF pair), the text trimmed of its outer blanks gives items; every non-empty item
// after the first is a word, and the first counts whenever the trimmed text is not empty, even
// when that item is empty because the text begins with a line break. So a word is counted
// wherever a character follows a separator, plus one. Trailing blanks are followed by nothing,
// so only the leading ones need care.
Tally tally(std::u16string_view text, const TextLocale& locale) {
  Tally t;
  const std::size_t n = text.size();
  std::size_t begin = 0;
  while (begin < n && text[begin] == kBlank) ++begin;

  bool afterSeparator = false;
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = upperOf(text[i], locale);
    if ((c >= u'A' && c <= u'Z') || c == kUpperEnye) {
      ++t.letters;
    } else if (c >= u'0' && c <= u'9') {
      ++t.digits;
    } else if (c == kBlank) {
      ++t.spaces;
      afterSeparator = i >= begin;  // leading blanks are trimmed away, not separators
      continue;
    } else if (c == kCr) {
      ++t.returns;
      if (i + 1 < n && text[i + 1] == kLf) {
        afterSeparator = true;
        ++i;  // the pair's line feed belongs to no class
        continue;
      }
    }
    if (afterSeparator) ++t.words;
    afterSeparator = false;
  }
  if (begin < n) ++t.words;  // the trimmed text is not empty
  return t;
}

}  // namespace

StatsRow countText(std::u16string_view text, const TextLocale& locale) {
  const Tally t = tally(text, locale);
  return {static_cast<std::int16_t>(text.size()), static_cast<std::int16_t>(t.letters),
          static_cast<std::int16_t>(t.digits),    static_cast<std::int16_t>(t.spaces),
          static_cast<std::int16_t>(t.words),     static_cast<std::int16_t>(t.returns + 1)};
}

void uContar(EditorState& state, CounterView& view, std::int16_t page, const TextLocale& locale) {
  const std::u16string& text = state.pageText[page];
  state.cntLetters = state.cntDigits = state.cntSpaces = state.cntReturns = state.cntWords = 0;

  const StatsRow row = countText(text, locale);
  state.cntLetters = row[static_cast<int>(CountKind::Letters)];
  state.cntDigits = row[static_cast<int>(CountKind::Digits)];
  state.cntSpaces = row[static_cast<int>(CountKind::Spaces)];
  state.cntWords = row[static_cast<int>(CountKind::Words)];
  state.cntReturns = static_cast<std::int16_t>(row[static_cast<int>(CountKind::Lines)] - 1);

  view.counterColour = counterColourFor(text.size());
  state.pageStats[page] = row;

  const std::u16string_view separator = locale.thousandsSeparator();
  setCountCaptions(state, view, separator);
  eRename(state, view, separator);
  view.countingVisible = false;
}

}  // namespace tallybird
