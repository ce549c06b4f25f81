// SPDX-License-Identifier: MIT
// What the statistics window costs, each pair timed by turns in one run by the GUI thread's
// CPU time: keystrokes on a full page of paragraphs with the window open beside the same with
// it closed, in turns of a few dozen, and an update of the selection's column beside the core's
// counter alone on the same text. Offscreen unless QT_QPA_PLATFORM names another platform (xcb for
// an X server).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "bench/page_text.h"
#include "bench/paired.h"
#include "core/text_tally.h"
#include "editing/recount.h"
#include "ui/frm_estand.h"

namespace {

using tallybird::bench::pageText;
using tallybird::bench::paired;
using tallybird::bench::Shape;
using tallybird::bench::timed;
using tallybird::ui::FrmEstand;

constexpr int kFullPage = tallybird::kPageLimit;  // characters
constexpr int kKeysPerTurn = 24;

void paintPending() { QApplication::processEvents(); }

void runTick(FrmEstand& window) {
  if (window.controls().tmrCont.isActive()) tallybird::editing::onTick(window.editor());
}

// A shown window holding `page`, counted and painted, its statistics window open or not.
std::unique_ptr<FrmEstand> windowWith(const std::u16string& page, bool statsOpen) {
  auto window = std::make_unique<FrmEstand>();
  window->show();
  if (statsOpen) window->toggleStats();
  window->controls().txtCont.setText(page);
  runTick(*window);
  paintPending();
  return window;
}

// A turn of keystrokes in the middle of the page, each with its paint, its tick and the tick's
// paint, the window active (`afterTick` runs after each tick): a letter, then a backspace that
// takes it back, so that the page stays as full and is laid out as it is while the user types.
double typeTurn(
    FrmEstand& window, const std::function<void()>& afterTick = [] {}) {
  auto& box = window.controls().txtCont;
  window.activateWindow();
  box.setFocus();
  paintPending();
  return timed([&] {
    for (int key = 0; key < kKeysPerTurn; ++key) {
      QTest::keyClick(&box, key % 2 == 0 ? Qt::Key_A : Qt::Key_Backspace);
      paintPending();
      runTick(window);
      afterTick();
      paintPending();
    }
  });
}

void BM_KeystrokeStatsOpenBesideClosed(benchmark::State& state) {
  // One unit short of full, so that the letter stays on the page.
  const std::u16string page = pageText(Shape::Paragraphs, kFullPage - 1);
  const auto open = windowWith(page, true);
  const auto closed = windowWith(page, false);
  for (FrmEstand* window : {open.get(), closed.get()}) {
    window->controls().txtCont.setSelStart(kFullPage / 2);
    typeTurn(*window);  // the first keys after the page was set lay it out
  }
  paired(
      state, [&] { return typeTurn(*open); }, [&] { return typeTurn(*closed); }, kKeysPerTurn);
}
BENCHMARK(BM_KeystrokeStatsOpenBesideClosed)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The least a window of figures beside the editor costs: the same keystrokes with a second
// window that holds one label, which takes a new number at each tick, beside another editor
// window typed alone.
void BM_KeystrokeLabelWindowBesideNone(benchmark::State& state) {
  const std::u16string page = pageText(Shape::Paragraphs, kFullPage - 1);
  const auto withLabel = windowWith(page, false);
  const auto alone = windowWith(page, false);
  for (FrmEstand* window : {withLabel.get(), alone.get()}) {
    window->controls().txtCont.setSelStart(kFullPage / 2);
    typeTurn(*window);
  }
  QLabel beside;
  beside.setAutoFillBackground(true);
  beside.resize(QSize(80, 20));  // pixels, about one figure
  beside.show();
  int ticks = 0;
  paired(
      state, [&] { return typeTurn(*withLabel, [&] { beside.setNum(++ticks); }); },
      [&] { return typeTurn(*alone); }, kKeysPerTurn);
}
BENCHMARK(BM_KeystrokeLabelWindowBesideNone)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The selection's column after Shift+Right has grown a selection of about `range(0)` units
// from the start of a full page, beside counting the same units with the core's counter.
void BM_SelectionColumnBesideCoreCount(benchmark::State& state) {
  const std::u16string page = pageText(Shape::Paragraphs, kFullPage);
  const auto window = windowWith(page, true);
  auto& box = window->controls().txtCont;
  auto& stats = window->statsWindow();
  const auto length = static_cast<int>(state.range(0));
  int turn = 0;
  paired(
      state,
      [&] {
        // Selections one unit apart by turns, so that the figures change as they do while the
        // user selects.
        box.setSelStart(0);
        box.setSelLength(length - turn++ % 2);
        return timed([&] { stats.refreshSelection(); });
      },
      [&] {
        const std::u16string_view selected =
            std::u16string_view(box.text()).substr(0, static_cast<std::size_t>(box.selLength()));
        return timed([&] {
          tallybird::TextTally tally(window->editor().locale);
          tally.feed(selected);
          benchmark::DoNotOptimize(tally.counts());
        });
      });
}
BENCHMARK(BM_SelectionColumnBesideCoreCount)
    ->Arg(100)
    ->Arg(5'000)
    ->Arg(kFullPage)
    ->Iterations(300)  // each turn selects anew, which costs far more than what is timed
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A Shift+Right with its paint, as the user gets it, with the window open beside closed.
void BM_ShiftRightStatsOpenBesideClosed(benchmark::State& state) {
  const std::u16string page = pageText(Shape::Paragraphs, kFullPage);
  const auto open = windowWith(page, true);
  const auto closed = windowWith(page, false);
  const auto shiftRight = [&page](FrmEstand& window) {
    auto& box = window.controls().txtCont;
    window.activateWindow();
    box.setFocus();
    box.setSelStart(kFullPage / 4);
    box.setSelLength(kFullPage / 2);
    paintPending();
    return timed([&] {
      QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
      paintPending();
    });
  };
  paired(
      state, [&] { return shiftRight(*open); }, [&] { return shiftRight(*closed); });
}
BENCHMARK(BM_ShiftRightStatsOpenBesideClosed)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
