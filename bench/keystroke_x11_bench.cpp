// SPDX-License-Identifier: MIT
// A keystroke as the user gets it under X11: real key events typed through XTest into the
// editor window, into a bare QPlainTextEdit with the page's look, and into the floor (the same
// box under six labels that a 10 ms timer refreshes after each change, as a counter must), by
// turns of a few dozen keys in each. Each key is timed by the GUI thread's CPU time from its
// sending until it has been handled, counted and painted; the X server round trips and
// requests it cost are counted too. Run it on an X server with a window manager, with
// accessibility off and on: bench/run_keystroke_x11.sh does both.

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/page_text.h"
#include "bench/paired.h"
#include "bench/x11_round_trips.h"
#include "bench/x11_typist.h"
#include "ui/frm_estand.h"

namespace {

using tallybird::bench::documentPosition;
using tallybird::bench::markRequest;
using tallybird::bench::pageText;
using tallybird::bench::q;
using tallybird::bench::roundTrips;
using tallybird::bench::roundTripSeconds;
using tallybird::bench::Shape;
using tallybird::bench::threadSeconds;
using tallybird::bench::Typist;

constexpr int kKeysPerTurn = 24;
constexpr int kTurns = 40;
// The page before a turn: after its keys it is one character short of full.
constexpr std::size_t kPageBeforeTurn = tallybird::kPageLimit - kKeysPerTurn - 1;  // characters
constexpr int kQuietMs = 8;        // ms without a timer of ours after a key: its paint is done
constexpr int kGiveUpMs = 10'000;  // ms, for a key or a focus that never arrives

// Handles events until `done`, waiting for them in between. A timer made once wakes the waits
// now and then, so that each ends even when nothing comes; timers made per key would be timed.
template <class Done>
void handleUntil(Done&& done, const char* what) {
  [[maybe_unused]] static QTimer* const wake = [] {
    auto* timer = new QTimer;  // kept for the whole run, as the application is
    timer->start(100);
    return timer;
  }();
  const QDeadlineTimer deadline(kGiveUpMs);
  while (!done()) {
    if (deadline.hasExpired()) throw std::runtime_error(what);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

// Handles events for kQuietMs, as the event loop does while the user does nothing.
void handleQuietly() {
  static QTimer* const quiet = [] {
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    timer->setInterval(kQuietMs);
    return timer;
  }();
  quiet->start();
  handleUntil([] { return !quiet->isActive(); }, "a timer that never ticked");
}

// One side of the comparison: a window with a text box that is typed into.
struct Subject {
  QWidget& window;
  QPlainTextEdit& box;
  std::function<void(const std::u16string& page)> load;  // the page, the caret in its middle
  std::function<bool()> pending;                         // a recount waiting to tick
};

// The GUI thread's CPU time, the round trips (and the part of that time spent in them) and the
// requests of a turn of keys.
struct Turn {
  double seconds = 0;
  double roundTripSeconds = 0;
  std::uint64_t roundTrips = 0;
  std::uint64_t requests = 0;
};

// `keys` keystrokes into `subject`, with its window active and the pointer resting on its box.
Turn typeTurn(Typist& typist, Subject& subject, const std::u16string& page) {
  subject.window.raise();
  subject.window.activateWindow();
  subject.box.setFocus();
  handleUntil([&] { return subject.window.isActiveWindow() && subject.box.hasFocus(); },
              "the window manager did not activate the window");
  subject.load(page);
  const QPoint rest = subject.box.mapToGlobal(subject.box.rect().center());
  typist.pointTo(rest.x(), rest.y());
  handleUntil([&] { return !subject.pending(); }, "a recount that never ticked");
  handleQuietly();

  Turn turn;
  for (int key = 0; key < kKeysPerTurn; ++key) {
    const int before = subject.box.document()->characterCount();
    typist.typeKey();
    const std::uint64_t trips = roundTrips();
    const double tripSeconds = roundTripSeconds();
    const std::uint32_t first = markRequest();
    const double start = threadSeconds();
    handleUntil(
        [&] { return subject.box.document()->characterCount() > before && !subject.pending(); },
        "a key that never arrived");
    handleQuietly();
    turn.seconds += threadSeconds() - start;
    turn.requests += markRequest() - first - 1;
    turn.roundTrips += roundTrips() - trips;
    turn.roundTripSeconds += roundTripSeconds() - tripSeconds;
  }
  return turn;
}

// The editor window.
struct Ours {
  tallybird::ui::FrmEstand window;
  Subject subject{window, window.controls().txtCont,
                  [this](const std::u16string& page) {
                    auto& box = window.controls().txtCont;
                    box.setText(page);
                    box.setSelStart(static_cast<int>(page.size() / 2));
                  },
                  [this] { return window.controls().tmrCont.isActive(); }};
  Ours() { window.show(); }
};

// A bare box takes `page` with the caret in its middle, as ours has it.
void loadMidPage(QPlainTextEdit& box, const std::u16string& page) {
  box.setPlainText(q(page));
  QTextCursor cursor = box.textCursor();
  cursor.setPosition(documentPosition(page, page.size() / 2));
  box.setTextCursor(cursor);
}

// A bare text box with the page's look, alone in its window.
struct Bare {
  QPlainTextEdit box;
  Subject subject{box, box, [this](const std::u16string& page) { loadMidPage(box, page); },
                  [] { return false; }};
  explicit Bare(const tallybird::bench::PageLook& look) {
    takeLook(box, look);
    box.show();
  }
};

// The least a window that shows six counts pays for a key: the bare box under six labels,
// which a 10 ms timer started by each change gives new numbers, two of them changed by a
// typed letter as the characters and letters are. Nothing is counted.
struct Floor {
  static constexpr int kStripHeight = 25;     // pixels
  static constexpr QSize kCountSize{41, 17};  // pixels, about the size of our counters
  static constexpr int kCountPitch = 144;     // pixels

  QWidget window;
  QPlainTextEdit* box = new QPlainTextEdit(&window);
  std::array<QLabel*, 6> counts{};
  QTimer tick;
  Subject subject{window, *box, [this](const std::u16string& page) { loadMidPage(*box, page); },
                  [this] { return tick.isActive(); }};

  explicit Floor(const tallybird::bench::PageLook& look) {
    takeLook(*box, look);
    box->move(0, kStripHeight);
    window.resize(box->size() + QSize(0, kStripHeight));
    for (std::size_t k = 0; k < counts.size(); ++k) {
      counts[k] = new QLabel(&window);
      counts[k]->setGeometry(QRect(QPoint(4 + kCountPitch * static_cast<int>(k), 4), kCountSize));
      counts[k]->setAutoFillBackground(true);
    }
    tick.setSingleShot(true);
    tick.setInterval(10);
    QObject::connect(box, &QPlainTextEdit::textChanged, &tick, [this] { tick.start(); });
    QObject::connect(&tick, &QTimer::timeout, &tick, [this] { refresh(); });
    window.show();
  }

  void refresh() {
    const int units = box->document()->characterCount();
    const int lines = box->document()->blockCount();
    const std::array<int, 6> values{units, units - lines, 4, lines, 2, lines};
    for (std::size_t k = 0; k < counts.size(); ++k) counts[k]->setNum(values[k]);
  }
};

// The three windows, made once for every benchmark.
struct Subjects {
  Ours ours;
  Bare bare{tallybird::bench::lookOf(ours.window.controls().txtCont)};
  Floor floor{tallybird::bench::lookOf(ours.window.controls().txtCont)};
  std::array<Subject*, 3> all{&ours.subject, &bare.subject, &floor.subject};
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Kept for the whole run: X and Qt are past their end when function statics go.
Typist& typist() {
  static Typist& typist = *new Typist;
  return typist;
}

void BM_KeystrokeX11(benchmark::State& state, Shape shape) {
  static Subjects& subjects = *new Subjects;
  const std::u16string page = pageText(shape, kPageBeforeTurn);
  enum Side { kOurs, kBare, kFloor };
  std::array<std::vector<double>, 3> perKey;  // µs, per turn
  std::vector<double> overBare;
  std::vector<double> overFloor;
  std::array<Turn, 3> total;
  int turnNumber = 0;
  for (auto _ : state) {
    std::array<Turn, 3> turn;
    // Each side goes first in its turn in rotation, so that no side always follows another.
    for (int i = 0; i < 3; ++i) {
      const int side = (i + turnNumber) % 3;
      turn[side] = typeTurn(typist(), *subjects.all[side], page);
    }
    ++turnNumber;
    state.SetIterationTime(turn[kOurs].seconds / kKeysPerTurn);
    for (int side = 0; side < 3; ++side) {
      perKey[side].push_back(turn[side].seconds / kKeysPerTurn * 1e6);
      total[side].roundTrips += turn[side].roundTrips;
      total[side].roundTripSeconds += turn[side].roundTripSeconds;
      total[side].requests += turn[side].requests;
    }
    overBare.push_back(turn[kOurs].seconds / turn[kBare].seconds);
    overFloor.push_back(turn[kOurs].seconds / turn[kFloor].seconds);
  }
  const double keys = static_cast<double>(turnNumber) * kKeysPerTurn;
  constexpr std::array<const char*, 3> kNames{"ours", "bare", "floor"};
  for (int side = 0; side < 3; ++side) {
    const std::string name = kNames[side];
    state.counters[name + "_us"] = median(perKey[side]);
    state.counters[name + "_round_trips"] = static_cast<double>(total[side].roundTrips) / keys;
    state.counters[name + "_round_trip_us"] = total[side].roundTripSeconds / keys * 1e6;
    state.counters[name + "_requests"] = static_cast<double>(total[side].requests) / keys;
  }
  state.counters["over_bare"] = median(overBare);
  state.counters["over_floor"] = median(overFloor);
  state.SetLabel(QAccessible::isActive() ? "accessibility on" : "accessibility off");
}
BENCHMARK_CAPTURE(BM_KeystrokeX11, paragraphs, Shape::Paragraphs)
    ->Iterations(kTurns)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_KeystrokeX11, one_line, Shape::OneLine)
    ->Iterations(kTurns)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The editor window with its statistics window open, beside another with it closed.
struct StatsPair {
  Ours open;
  Ours closed;
  StatsPair() { open.window.toggleStats(); }
};

void BM_KeystrokeX11StatsOpenBesideClosed(benchmark::State& state) {
  static StatsPair& pair = *new StatsPair;
  const std::u16string page = pageText(Shape::Paragraphs, kPageBeforeTurn);
  std::array<std::vector<double>, 2> perKey;  // µs, per turn: open, closed
  std::vector<double> ratios;
  int turnNumber = 0;
  for (auto _ : state) {
    // Each side goes first in every other turn.
    const bool openFirst = turnNumber++ % 2 == 0;
    const Turn first =
        typeTurn(typist(), openFirst ? pair.open.subject : pair.closed.subject, page);
    const Turn second =
        typeTurn(typist(), openFirst ? pair.closed.subject : pair.open.subject, page);
    const Turn& open = openFirst ? first : second;
    const Turn& closed = openFirst ? second : first;
    state.SetIterationTime(open.seconds / kKeysPerTurn);
    perKey[0].push_back(open.seconds / kKeysPerTurn * 1e6);
    perKey[1].push_back(closed.seconds / kKeysPerTurn * 1e6);
    ratios.push_back(open.seconds / closed.seconds);
  }
  state.counters["ours_us"] = median(perKey[0]);
  state.counters["reference_us"] = median(perKey[1]);
  state.counters["ratio"] = median(ratios);
  state.SetLabel(QAccessible::isActive() ? "accessibility on" : "accessibility off");
}
BENCHMARK(BM_KeystrokeX11StatsOpenBesideClosed)
    ->Iterations(kTurns)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) {
    std::fputs("tallybird_keystroke_x11_bench: needs an X server (DISPLAY)\n", stderr);
    return 1;
  }
  tallybird::bench::watchRoundTrips(x11->connection());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
