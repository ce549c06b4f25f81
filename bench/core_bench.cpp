// SPDX-License-Identifier: MIT
// What counting costs, next to a loop that only sums the units of the same text: a page of
// each shape by each path, the tick after a split, and a long text streamed in chunks.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/paired.h"
#include "core/counting.h"
#include "core/text_tally.h"

namespace {

using namespace tallybird;
using bench::paired;
using bench::timed;
using bench::wallSeconds;

constexpr int kRepeats = 200;  // counts timed together, the wall clock being too coarse for one

class Latin1Locale : public TextLocale {
 public:
  char16_t upper(char16_t c) const override {
    if (c >= u'a' && c <= u'z') return c - 32;
    return c >= u'\u00E0' && c <= u'\u00FE' && c != u'\u00F7' ? c - 32 : c;
  }
  std::u16string_view thousandsSeparator() const override { return u","; }
};

const Latin1Locale kLocale;

// `piece` repeated to `length` units.
std::u16string repeated(std::u16string_view piece, std::size_t length) {
  std::u16string text;
  while (text.size() < length) text += piece;
  text.resize(length);
  return text;
}

// Spanish prose in paragraphs of 60 to 80 characters.
std::u16string prosePage() {
  return repeated(
      u"El año pasado, en la pequeña ciudad de Peñíscola, Begoña escribió\r\n1.234 páginas "
      u"sobre la vida de su abuelo: ¿quién diría que un\r\npescador tendría tanto que contar?\r\n",
      kPageLimit);
}

std::u16string proseLine() {
  return repeated(u"el año pasado en la pequeña ciudad de Peñíscola Begoña escribió ", kPageLimit);
}

std::u16string accentedPage() { return repeated(u"ÁÉÍÓÚÜ áéíóúü ñÑ ¿¡ ", kPageLimit); }
std::u16string digitsPage() { return repeated(u"2024 1.234 56789 ", kPageLimit); }
std::u16string lineBreaksPage() { return repeated(u"\r\n", kPageLimit); }

double sumOfUnits(const std::u16string& text) {
  return timed(
      [&] {
        for (int i = 0; i < kRepeats; ++i) {
          unsigned sum = 0;
          for (char16_t c : text) sum += c;
          benchmark::DoNotOptimize(sum);
          benchmark::ClobberMemory();
        }
      },
      wallSeconds);
}

double tallied(const std::u16string& text, CountPath path) {
  return timed(
      [&] {
        for (int i = 0; i < kRepeats; ++i) {
          TextTally tally(kLocale, path);
          tally.feed(text);
          benchmark::DoNotOptimize(tally.counts());
          benchmark::ClobberMemory();
        }
      },
      wallSeconds);
}

// Counting one page by `path` against summing its units.
void BM_CountPage(benchmark::State& state, std::u16string (*page)(), CountPath path) {
  if (!countPathAvailable(path)) {
    state.SkipWithError("this processor lacks the path");
    return;
  }
  const std::u16string text = page();
  paired(
      state, [&] { return tallied(text, path); }, [&] { return sumOfUnits(text); }, kRepeats);
}

#define TALLYBIRD_COUNT_BENCHMARKS(path)                                                        \
  BENCHMARK_CAPTURE(BM_CountPage, prose_paragraphs_##path, prosePage, CountPath::path)          \
      ->UseManualTime();                                                                        \
  BENCHMARK_CAPTURE(BM_CountPage, prose_one_line_##path, proseLine, CountPath::path)            \
      ->UseManualTime();                                                                        \
  BENCHMARK_CAPTURE(BM_CountPage, accented_##path, accentedPage, CountPath::path)               \
      ->UseManualTime();                                                                        \
  BENCHMARK_CAPTURE(BM_CountPage, digits_##path, digitsPage, CountPath::path)->UseManualTime(); \
  BENCHMARK_CAPTURE(BM_CountPage, line_breaks_##path, lineBreaksPage, CountPath::path)          \
      ->UseManualTime();

TALLYBIRD_COUNT_BENCHMARKS(Avx2)
TALLYBIRD_COUNT_BENCHMARKS(Sse2)
TALLYBIRD_COUNT_BENCHMARKS(Scalar)

// A tick after a split: every one of nine full pages counted, with the totals each time,
// against summing the units of the nine pages.
void BM_CountNineFullPages(benchmark::State& state) {
  EditorState editor;
  CounterView view;
  editor.tabLast = 8;
  editor.pageText.fill(prosePage());
  paired(
      state,
      [&] {
        return timed(
            [&] {
              for (std::int16_t page = 0; page <= editor.tabLast; ++page) {
                uContar(editor, view, page, kLocale);
              }
              benchmark::DoNotOptimize(view.contToolTip[0].data());
            },
            wallSeconds);
      },
      [&] { return 9 * sumOfUnits(editor.pageText[0]) / kRepeats; });
}
BENCHMARK(BM_CountNineFullPages)->UseManualTime();

// A long text (a terminal count of a file) fed in chunks of 64 KiB, against summing it.
void BM_TallyTenMillionUnitsInChunks(benchmark::State& state) {
  const std::u16string text = repeated(prosePage(), 10'000'000);
  constexpr std::size_t kChunk = 32 * 1024;  // units
  paired(
      state,
      [&] {
        return timed(
            [&] {
              TextTally tally(kLocale);
              for (std::size_t at = 0; at < text.size(); at += kChunk) {
                tally.feed(std::u16string_view(text).substr(at, kChunk));
              }
              benchmark::DoNotOptimize(tally.counts());
            },
            wallSeconds);
      },
      [&] {
        return timed(
            [&] {
              unsigned sum = 0;
              for (char16_t c : text) sum += c;
              benchmark::DoNotOptimize(sum);
            },
            wallSeconds);
      });
}
BENCHMARK(BM_TallyTenMillionUnitsInChunks)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
