// SPDX-License-Identifier: MIT
// What the editor window costs beside bare Qt widgets doing the same, on the offscreen
// platform, each pair timed by turns in one run by the GUI thread's CPU time: a keystroke on a
// nearly full page, a paste or a drop of 10,000 to 1,000,000 characters, and a new window; and
// the peak memory of a nine-page paste.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/page_text.h"
#include "bench/paired.h"
#include "bench/peak_memory.h"
#include "editing/recount.h"
#include "toolkit/message_box.h"
#include "ui/frm_estand.h"

namespace {

using tallybird::bench::documentPosition;
using tallybird::bench::lookOf;
using tallybird::bench::PageLook;
using tallybird::bench::pageText;
using tallybird::bench::paired;
using tallybird::bench::peakResidentKiB;
using tallybird::bench::q;
using tallybird::bench::resetPeakResident;
using tallybird::bench::Shape;
using tallybird::bench::takeLook;
using tallybird::bench::timed;
using tallybird::ui::FrmEstand;

constexpr int kNearlyFullPage = tallybird::kPageLimit - 1;  // characters

// Paints what is waiting to be painted, as the event loop does when it is next free.
void paintPending() { QApplication::processEvents(); }

// Runs the window's pending recount now, as the event loop does 10 ms later.
void runTick(FrmEstand& window) {
  if (window.controls().tmrCont.isActive()) tallybird::editing::onTick(window.editor());
}

// A shown window that has painted and counted, as after its first tick.
std::unique_ptr<FrmEstand> readyWindow() {
  auto window = std::make_unique<FrmEstand>();
  window->show();
  runTick(*window);
  paintPending();
  return window;
}

// The look of the window's page, taken from a shown window.
const PageLook& pageLook() {
  static const PageLook look = lookOf(readyWindow()->controls().txtCont);
  return look;
}

// Gives a bare text box the look of the window's page, its size too.
void takePageLook(QPlainTextEdit& box) { takeLook(box, pageLook()); }

// A bare text box that looks like the window's page, shown and painted.
std::unique_ptr<QPlainTextEdit> bareBox() {
  auto box = std::make_unique<QPlainTextEdit>();
  takePageLook(*box);
  box->show();
  paintPending();
  return box;
}

// The page the window shows, as the bare box is to take it.
QString shownPage(FrmEstand& window) { return q(window.controls().txtCont.text()); }

// The bare box takes `page`, once, and paints.
double bareSet(const QString& page) {
  const auto box = bareBox();
  return timed([&] {
    box->setPlainText(page);
    paintPending();
  });
}

// Peak memory of an empty window, then of a paste of nine pages into it. One iteration, and
// registered first, so that no earlier benchmark has grown the heap the paste would reuse.
void BM_PeakMemoryOfPasteIntoEmptyWindow(benchmark::State& state) {
  QGuiApplication::clipboard()->setText(q(pageText(Shape::OneLine, 90'000)));
  for (auto _ : state) {
    resetPeakResident();
    const long before = peakResidentKiB();
    const auto window = readyWindow();
    const long empty = peakResidentKiB();
    resetPeakResident();
    QTest::keyClick(&window->controls().txtCont, Qt::Key_V, Qt::ControlModifier);
    runTick(*window);
    const long pasted = peakResidentKiB();
    state.counters["empty_window_MiB"] = (empty - before) / 1024.0;
    state.counters["paste_peak_over_empty_MiB"] = (pasted - empty) / 1024.0;
  }
}
BENCHMARK(BM_PeakMemoryOfPasteIntoEmptyWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

// Makes the window of `box` the active one, with the keyboard focus in `box`, as when the
// user types into it: the caret is drawn only there.
void focusFor(QWidget& box) {
  box.activateWindow();
  box.setFocus();
  paintPending();
}

// A bare box takes `page` with the caret in its middle, as ours has it, and paints.
void setMidPage(QPlainTextEdit& box, const std::u16string& page) {
  box.setPlainText(q(page));
  QTextCursor cursor = box.textCursor();
  cursor.setPosition(documentPosition(page, kNearlyFullPage / 2));
  box.setTextCursor(cursor);
  paintPending();
}

// The seconds a bare box takes for a keystroke in the middle of `page` and its paint.
double bareKeystroke(QPlainTextEdit& bare, const std::u16string& page) {
  focusFor(bare);
  setMidPage(bare, page);
  return timed([&] {
    QTest::keyClick(&bare, Qt::Key_A);
    paintPending();
  });
}

void BM_Keystroke(benchmark::State& state, Shape shape) {
  const auto window = readyWindow();
  auto& box = window->controls().txtCont;
  const auto bare = bareBox();
  const std::u16string page = pageText(shape, kNearlyFullPage);
  paired(
      state,
      [&] {
        focusFor(box);
        box.setText(page);
        box.setSelStart(kNearlyFullPage / 2);
        runTick(*window);
        paintPending();
        return timed([&] {
          QTest::keyClick(&box, Qt::Key_A);
          runTick(*window);
          paintPending();
        });
      },
      [&] { return bareKeystroke(*bare, page); });
}
BENCHMARK_CAPTURE(BM_Keystroke, paragraphs, Shape::Paragraphs)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, one_line, Shape::OneLine)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The least any window that shows the counts can cost per keystroke, beside the bare box: a
// bare window holding a box like the bare one under two bare labels, which take new numbers
// at each keystroke as the counts of characters and letters do. Nothing is counted.
void BM_KeystrokeFloor(benchmark::State& state, Shape shape) {
  constexpr int kStripHeight = 25;  // pixels
  // The counts' boxes, about the size and distance apart of ours; pixels.
  constexpr QSize kCountSize{41, 17};
  constexpr int kCountPitch = 144;
  QWidget window;
  auto* box = new QPlainTextEdit(&window);
  takePageLook(*box);
  box->move(0, kStripHeight);
  window.resize(box->size() + QSize(0, kStripHeight));
  std::array<QLabel*, 2> counts{new QLabel(&window), new QLabel(&window)};
  for (std::size_t k = 0; k < counts.size(); ++k) {
    counts[k]->setGeometry(QRect(QPoint(4 + kCountPitch * static_cast<int>(k), 4), kCountSize));
    counts[k]->setAutoFillBackground(true);
  }
  window.show();
  const auto bare = bareBox();
  const std::u16string page = pageText(shape, kNearlyFullPage);
  paired(
      state,
      [&] {
        focusFor(*box);
        counts[0]->setText("9.999");
        counts[1]->setText("8.000");
        setMidPage(*box, page);
        return timed([&] {
          QTest::keyClick(box, Qt::Key_A);
          counts[0]->setText("10.000");
          counts[1]->setText("8.001");
          paintPending();
        });
      },
      [&] { return bareKeystroke(*bare, page); });
}
BENCHMARK_CAPTURE(BM_KeystrokeFloor, paragraphs, Shape::Paragraphs)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// `bring` brings a text into an empty window; timed with the tick that counts the pages and
// the paint, beside a bare box taking the page the window is left showing.
template <class Bring>
void intoEmptyWindow(benchmark::State& state, Bring&& bring) {
  const tallybird::toolkit::ScriptedMessages messages;  // the page-limit message, answered
  QString page;
  paired(
      state,
      [&] {
        const auto window = readyWindow();
        const double seconds = timed([&] {
          bring(*window);
          runTick(*window);
          paintPending();
        });
        page = shownPage(*window);
        return seconds;
      },
      [&] { return bareSet(page); });
}

// Ctrl+V of `length` characters.
void BM_Paste(benchmark::State& state, Shape shape) {
  QGuiApplication::clipboard()->setText(
      q(pageText(shape, static_cast<std::size_t>(state.range(0)))));
  intoEmptyWindow(state, [](FrmEstand& window) {
    QTest::keyClick(&window.controls().txtCont, Qt::Key_V, Qt::ControlModifier);
  });
}
BENCHMARK_CAPTURE(BM_Paste, paragraphs, Shape::Paragraphs)
    ->Arg(10'000)
    ->Arg(90'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Paste, one_run, Shape::OneRun)
    ->Arg(10'000)
    ->Arg(90'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A file of `length` characters dropped as a file manager drops it.
void BM_Drop(benchmark::State& state, Shape shape) {
  const QTemporaryDir dir;
  const QString path = dir.filePath("texto.txt");
  std::ofstream(path.toStdString(), std::ios::binary)
      << q(pageText(shape, static_cast<std::size_t>(state.range(0)))).toStdString();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  intoEmptyWindow(state, [&data](FrmEstand& window) {
    QWidget* viewport = window.controls().txtCont.viewport();
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
  });
}
BENCHMARK_CAPTURE(BM_Drop, paragraphs, Shape::Paragraphs)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Drop, one_run, Shape::OneRun)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One control of a window as a bare Qt widget builds it again.
struct BareControl {
  int parent;  // index into the list, -1 for the window
  enum class Kind { Label, TextBox, Plain } kind;
  QRect geometry;
  bool hidden;
  QString text;
  // A text box's vertical scroll bar: ours is always shown, a bare box's only once its text
  // overflows.
  Qt::ScrollBarPolicy vertical = Qt::ScrollBarAsNeeded;
};

// The controls of an editor window, parents first.
std::vector<BareControl> controlsOf(const FrmEstand& window) {
  std::vector<BareControl> controls;
  std::vector<const QWidget*> seen;
  const auto indexOf = [&seen](const QWidget* w) {
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (seen[i] == w) return static_cast<int>(i);
    }
    return -1;
  };
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    BareControl c{
        indexOf(w->parentWidget()), BareControl::Kind::Plain, w->geometry(), w->isHidden(), {}};
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      c.kind = BareControl::Kind::Label;
      c.text = label->text();
    } else if (const auto* box = qobject_cast<const QPlainTextEdit*>(w)) {
      c.kind = BareControl::Kind::TextBox;
      c.vertical = box->verticalScrollBarPolicy();
    } else if (qobject_cast<const tallybird::toolkit::Panel*>(w) == nullptr &&
               qobject_cast<const tallybird::toolkit::Line*>(w) == nullptr) {
      continue;  // a part of a control, which the control makes itself
    }
    if (c.parent == -1 && w->parentWidget() != &window) continue;
    seen.push_back(w);
    controls.push_back(c);
  }
  return controls;
}

// A new window from construction to its first paint, beside a bare window of the same size
// with the same labels, text boxes (their scroll bars as ours) and plain widgets at the places
// of its first paint.
void BM_NewWindow(benchmark::State& state) {
  std::vector<BareControl> controls;
  QSize size;
  {
    // Shown, so that the layout pass has placed the controls where the first paint finds them.
    FrmEstand sample;
    sample.show();
    paintPending();
    controls = controlsOf(sample);
    size = sample.size();
  }
  state.counters["controls"] = static_cast<double>(controls.size());
  paired(
      state,
      [&] {
        std::unique_ptr<FrmEstand> window;
        const double seconds = timed([&] {
          window = std::make_unique<FrmEstand>();
          window->show();
          paintPending();
        });
        return seconds;
      },
      [&] {
        std::unique_ptr<QWidget> window;
        const double seconds = timed([&] {
          window = std::make_unique<QWidget>();
          window->resize(size);
          std::vector<QWidget*> made;
          for (const BareControl& c : controls) {
            QWidget* parent =
                c.parent < 0 ? window.get() : made[static_cast<std::size_t>(c.parent)];
            QWidget* w = nullptr;
            if (c.kind == BareControl::Kind::TextBox) {
              auto* box = new QPlainTextEdit(parent);
              box->setVerticalScrollBarPolicy(c.vertical);
              w = box;
            } else {
              w = c.kind == BareControl::Kind::Label ? new QLabel(c.text, parent)
                                                     : new QWidget(parent);
            }
            w->setGeometry(c.geometry);
            w->setHidden(c.hidden);
            made.push_back(w);
          }
          window->show();
          paintPending();
        });
        return seconds;
      });
}
BENCHMARK(BM_NewWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
