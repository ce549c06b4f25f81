// SPDX-License-Identifier: MIT
// What typing and pasting cost in the real editor window, on the offscreen platform: one
// keystroke on a nearly full page, from the key event to the counters the tick refreshes, next
// to the same keystroke in a bare QPlainTextEdit; and a paste of nine full pages.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>
#include <string>

#include "bench/peak_memory.h"
#include "editing/recount.h"
#include "ui/frm_estand.h"

namespace {

using tallybird::bench::peakResidentKiB;
using tallybird::bench::resetPeakResident;
using tallybird::ui::FrmEstand;

constexpr int kNearlyFullPage = tallybird::kPageLimit - 1;                 // characters
constexpr int kNinePages = tallybird::kPageSlots * tallybird::kPageLimit;  // characters

std::u16string prose(int length) {
  const std::u16string words = u"la pequeña ciudad de Peñíscola escribió 1234 páginas ";
  std::u16string text;
  while (static_cast<int>(text.size()) < length) text += words;
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// Runs the window's pending recount now, as the event loop does 10 ms later.
void runTick(FrmEstand& window) {
  if (window.controls().tmrCont.isActive()) tallybird::editing::onTick(window.editor());
}

int textChangesOfPaste = 0;

// Pastes nine pages into `window` with Ctrl+V and runs the tick that counts them.
void pasteNinePages(FrmEstand& window) {
  auto& box = window.controls().txtCont;
  textChangesOfPaste = 0;
  const auto counter =
      QObject::connect(&box, &tallybird::toolkit::TextBox::changed, [] { ++textChangesOfPaste; });
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  runTick(window);
  QObject::disconnect(counter);
}

// Peak memory of an empty window, then of the paste into it. One iteration, and registered
// first, so that no earlier benchmark has grown the heap the paste would reuse.
void BM_PeakMemoryOfPasteIntoEmptyWindow(benchmark::State& state) {
  QGuiApplication::clipboard()->setText(QString::fromStdU16String(prose(kNinePages)));
  for (auto _ : state) {
    resetPeakResident();
    const long before = peakResidentKiB();
    FrmEstand window;
    window.show();
    runTick(window);
    const long empty = peakResidentKiB();
    resetPeakResident();
    pasteNinePages(window);
    const long pasted = peakResidentKiB();
    state.counters["empty_window_MiB"] = (empty - before) / 1024.0;
    state.counters["paste_peak_over_empty_MiB"] = (pasted - empty) / 1024.0;
    state.counters["text_changes"] = textChangesOfPaste;
  }
}
BENCHMARK(BM_PeakMemoryOfPasteIntoEmptyWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PasteNinePagesIntoEmptyWindow(benchmark::State& state) {
  QGuiApplication::clipboard()->setText(QString::fromStdU16String(prose(kNinePages)));
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<FrmEstand>();
    window->show();
    runTick(*window);
    state.ResumeTiming();
    pasteNinePages(*window);
    state.PauseTiming();
    benchmark::DoNotOptimize(window->editor().state.pagesCounted);
    window.reset();
    state.ResumeTiming();
  }
  state.counters["text_changes"] = textChangesOfPaste;
}
BENCHMARK(BM_PasteNinePagesIntoEmptyWindow)->Unit(benchmark::kMillisecond);

void BM_KeystrokeInEditorWindow(benchmark::State& state) {
  FrmEstand window;
  window.show();
  auto& box = window.controls().txtCont;
  const std::u16string page = prose(kNearlyFullPage);
  for (auto _ : state) {
    state.PauseTiming();
    box.setText(page);
    box.setSelStart(kNearlyFullPage / 2);
    runTick(window);
    state.ResumeTiming();
    QTest::keyClick(&box, Qt::Key_A);
    runTick(window);
  }
}
BENCHMARK(BM_KeystrokeInEditorWindow)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeInBareQPlainTextEdit(benchmark::State& state) {
  QPlainTextEdit box;
  box.resize(1000, 420);
  box.show();
  const QString page = QString::fromStdU16String(prose(kNearlyFullPage));
  for (auto _ : state) {
    state.PauseTiming();
    box.setPlainText(page);
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(kNearlyFullPage / 2);
    box.setTextCursor(cursor);
    state.ResumeTiming();
    QTest::keyClick(&box, Qt::Key_A);
  }
}
BENCHMARK(BM_KeystrokeInBareQPlainTextEdit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
