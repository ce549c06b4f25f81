#include "core/counter_texts.h"

#include "core/pages.h"

namespace tallybird {
namespace {

constexpr std::array<std::u16string_view, kCountKinds> kSingular{
    u"  CARACTER", u"  LETRA", u"  NÚMERO", u"  ESPACIO", u"  PALABRA", u"  RENGLÓN"};
constexpr std::array<std::u16string_view, kCountKinds> kTotalsLabel{
    u"  CARACTER(ES)", u"  LETRA(S)",   u"  NÚMERO(S)",
    u"  ESPACIO(S)",   u"  PALABRA(S)", u"  RENGLÓN(ES)"};
constexpr std::u16string_view kPageHead = u"  PÁGINA ";
constexpr std::u16string_view kTotalsHead = u"  TOTAL  |  ";
constexpr std::u16string_view kBar = u"  |  ";
constexpr std::u16string_view kTail = u"  ";

// "  RENGLÓN" becomes "  RENGLONES"; every other name takes its ending.
std::u16string plural(int kind, std::u16string singular) {
  switch (static_cast<CountKind>(kind)) {
    case CountKind::Characters:
      return singular + u"ES";
    case CountKind::Lines:
      return singular.substr(0, singular.size() - 2) + u"ONES";
    default:
      return singular + u"S";
  }
}

}  // namespace

std::u16string numberText(std::int32_t n, std::u16string_view separator) {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n > 0);
  if (digits.size() <= 3) return digits;
  std::u16string grouped;
  const std::size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  grouped.append(digits, 0, head);
  for (std::size_t i = head; i < digits.size(); i += 3) {
    grouped.append(separator);
    grouped.append(digits, i, 3);
  }
  return grouped;
}

Rgb counterColourFor(std::size_t length) {
  return length > kLongPageLength ? kLongPageColour : kPageColour;
}

void setCountCaptions(const EditorState& state, CounterView& view, std::u16string_view separator) {
  for (int k = 0; k < kCountKinds; ++k) {
    view.contCaption[k] = numberText(state.pageStats[state.tabCurrent][k], separator);
  }
}

void eRename(EditorState& state, CounterView& view, std::u16string_view separator) {
  for (int k = 0; k < kCountKinds; ++k) {
    view.signCaption[k] = kSingular[k];
    if (view.contCaption[k] != u"1") view.signCaption[k] = plural(k, view.signCaption[k]);
  }

  std::u16string tip;
  tip.append(kPageHead).append(tabCaption(state, state.tabCurrent)).append(kBar);
  for (int j = 0; j < kCountKinds; ++j) {
    tip.append(view.contCaption[j]).append(view.signCaption[j]);
    if (j < kCountKinds - 1) tip.append(kBar);
  }
  tip.append(kTail);
  view.signToolTip.fill(tip);

  eTotalCount(state, view, separator);
}

void eTotalCount(EditorState& state, CounterView& view, std::u16string_view separator) {
  std::u16string tip{kTotalsHead};
  std::int16_t counted = 0;
  for (int k = 0; k < kCountKinds; ++k) {
    std::int32_t total = 0;  // nine full pages exceed a 16-bit cell
    for (const StatsRow& row : state.pageStats) {
      total += row[k];
      if (k == static_cast<int>(CountKind::Lines) && row[k] > 0) ++counted;
    }
    tip.append(numberText(total, separator)).append(kTotalsLabel[k]);
    if (k < kCountKinds - 1) tip.append(kBar);
  }
  tip.append(kTail);
  view.contToolTip.fill(tip);
  state.pagesCounted = counted;
}

}  // namespace tallybird
