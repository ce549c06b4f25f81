// What counting costs on the typing path, next to a loop that only reads the page.

#include <benchmark/benchmark.h>

#include <string>

#include "core/counting.h"

namespace {

using namespace tallybird;

class Latin1Locale : public TextLocale {
 public:
  char16_t upper(char16_t c) const override {
    return c >= u'\u00E0' && c <= u'\u00FE' && c != u'\u00F7' ? c - 32 : c;
  }
  std::u16string_view thousandsSeparator() const override { return u","; }
};

std::u16string spanishProse() {
  const std::u16string paragraph =
      u"El año pasado, en la pequeña ciudad de Peñíscola, Begoña escribió 1.234 páginas "
      u"sobre la vida de su abuelo: ¿quién diría que un pescador tendría tanto que contar?\r\n";
  std::u16string page;
  while (page.size() < kPageLimit) page += paragraph;
  page.resize(kPageLimit);
  return page;
}

std::u16string lineBreaks() {
  std::u16string page;
  for (int i = 0; i < kPageLimit / 2; ++i) page += u"\r\n";
  return page;
}

void countOnePage(benchmark::State& state, const std::u16string& text) {
  const Latin1Locale locale;
  EditorState editor;
  CounterView view;
  editor.pageText[0] = text;
  for (auto _ : state) {
    uContar(editor, view, 0, locale);
    benchmark::DoNotOptimize(editor.pageStats[0]);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_CountSpanishProsePage(benchmark::State& state) { countOnePage(state, spanishProse()); }
BENCHMARK(BM_CountSpanishProsePage);

void BM_CountPageOfLineBreaks(benchmark::State& state) { countOnePage(state, lineBreaks()); }
BENCHMARK(BM_CountPageOfLineBreaks);

// A tick after a split: every one of nine full pages counted, with the totals each time.
void BM_CountNineFullPages(benchmark::State& state) {
  const Latin1Locale locale;
  EditorState editor;
  CounterView view;
  editor.tabLast = 8;
  editor.pageText.fill(spanishProse());
  for (auto _ : state) {
    for (std::int16_t page = 0; page <= editor.tabLast; ++page) uContar(editor, view, page, locale);
    benchmark::DoNotOptimize(view.contToolTip[0].data());
  }
}
BENCHMARK(BM_CountNineFullPages);

// The floor: one pass that only sums the page's characters.
void BM_FloorSumOfCharacters(benchmark::State& state) {
  const std::u16string text = spanishProse();
  for (auto _ : state) {
    unsigned sum = 0;
    for (char16_t c : text) sum += c;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_FloorSumOfCharacters);

}  // namespace
