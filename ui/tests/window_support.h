// What the window tests share: finding controls by name, the open editor windows, and
// resizing a window's client area as the desktop would.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <vector>

#include "core/editor_state.h"
#include "ui/frm_estand.h"

namespace tallybird {

// How QCOMPARE prints a colour.
inline char* toString(const Rgb& c) {
  return qstrdup(QString("RGB(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b).toUtf8().constData());
}

}  // namespace tallybird

Q_DECLARE_METATYPE(tallybird::Rgb)

namespace tallybird::ui::testing {

// A text of the program as Qt shows it.
inline QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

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

// Closes the editor windows the program opened itself and lets Qt delete them.
inline void closeOpenedWindows() {
  for (FrmEstand* window : editorWindows()) {
    if (window->testAttribute(Qt::WA_DeleteOnClose)) window->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether the outer frame of `window` sits in the middle of its screen, give or take the two
// pixels that rounding and a frame the desktop adds after showing may move it.
inline bool centredOnScreen(const toolkit::Form& window) {
  constexpr int kSlack = 2 * toolkit::kTwipsPerPixel;
  const int dx = 2 * window.left() + window.width() - window.screenWidth();
  const int dy = 2 * window.top() + window.height() - window.screenHeight();
  return std::abs(dx) <= 2 * kSlack && std::abs(dy) <= 2 * kSlack;
}

// Gives `window` a client area of `width` x `height` twips and waits until its layout follows.
inline bool resizeClient(toolkit::Form& window, int width, int height) {
  window.setClientSize(width, height);
  const bool done = QTest::qWaitFor(
      [&] { return window.scaleWidth() == width && window.scaleHeight() == height; });
  QCoreApplication::processEvents();
  return done;
}

}  // namespace tallybird::ui::testing
