// SPDX-License-Identifier: MIT
// What the window tests share: finding controls by name, the open editor windows, running a
// pending recount, counting program ends and resizing a window's client area as the desktop
// would.
#pragma once

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/editor_state.h"
#include "test_support/toolkit.h"
#include "ui/frm_estand.h"
#include "ui/program_end.h"

namespace tallybird::ui::testing {

using tallybird::testing::dropFilesOn;
using tallybird::testing::q;
using tallybird::testing::u;

// The child of `window` named `name`; the test fails where it is missing.
template <class T>
T& control(QWidget& window, const char* name) {
  T* found = window.findChild<T*>(name);
  if (found == nullptr) qFatal("no control named %s", name);
  return *found;
}

// Every editor window that exists now.
inline std::vector<FrmEstand*> editorWindows() {
  std::vector<FrmEstand*> windows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<FrmEstand*>(widget)) windows.push_back(window);
  }
  return windows;
}

// The one editor window besides `window`; null unless the editor windows are `window` and
// one other.
inline FrmEstand* otherEditorWindow(const FrmEstand& window) {
  const std::vector<FrmEstand*> windows = editorWindows();
  if (windows.size() != 2) return nullptr;
  if (windows[0] == &window) return windows[1];
  return windows[1] == &window ? windows[0] : nullptr;
}

// Closes the editor windows the program opened itself and lets Qt delete them.
inline void closeOpenedWindows() {
  for (FrmEstand* window : editorWindows()) {
    if (window->testAttribute(Qt::WA_DeleteOnClose)) window->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How far rounding and a frame the desktop adds after showing may move a window.
inline constexpr int kPlaceSlack = 2 * toolkit::kTwipsPerPixel;  // twips

// Whether the outer frame of `window` sits in the middle of its screen, give or take
// kPlaceSlack.
inline bool centredOnScreen(const toolkit::Form& window) {
  const int dx = 2 * window.left() + window.width() - window.screenWidth();
  const int dy = 2 * window.top() + window.height() - window.screenHeight();
  return std::abs(dx) <= 2 * kPlaceSlack && std::abs(dy) <= 2 * kPlaceSlack;
}

// Whether `place` is `expected` (left, top in twips), give or take kPlaceSlack.
inline bool nearPlace(QPoint place, QPoint expected) {
  return std::abs(place.x() - expected.x()) <= kPlaceSlack &&
         std::abs(place.y() - expected.y()) <= kPlaceSlack;
}

// Runs the pending tick of the window's recount timer now, as the event loop would; false when
// the timer was not running.
inline bool runPendingTick(FrmEstand& window) {
  QTimer& timer = window.controls().tmrCont;
  if (!timer.isActive()) return false;
  QMetaObject::invokeMethod(&timer, "timeout");
  return true;
}

// While it lives, ending the program only counts the ends, so the test process goes on; the
// handler it replaced comes back when it is destroyed, also after a failed check.
class CountedEnds {
 public:
  CountedEnds() : previous_(setProgramEnd([this] { ++count; })) {}
  ~CountedEnds() { setProgramEnd(std::move(previous_)); }
  CountedEnds(const CountedEnds&) = delete;
  CountedEnds& operator=(const CountedEnds&) = delete;

  int count = 0;

 private:
  ProgramEnd previous_;
};

// Gives `window` a client area of `width` x `height` twips and waits until its layout follows.
inline bool resizeClient(toolkit::Form& window, int width, int height) {
  window.setClientSize(width, height);
  const bool done = QTest::qWaitFor(
      [&] { return window.scaleWidth() == width && window.scaleHeight() == height; });
  QCoreApplication::processEvents();
  return done;
}

}  // namespace tallybird::ui::testing
