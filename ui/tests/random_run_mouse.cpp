// SPDX-License-Identifier: MIT
// The random run's mouse gestures: on the tabs, on the command buttons, and files dropped.
#include <QDir>
#include <QTest>
#include <array>

#include "test_support/toolkit.h"
#include "ui/tests/random_run.h"
#include "ui/tests/random_texts.h"

namespace tallybird::ui::testing {
namespace {

using toolkit::MsgAnswer;

// Plays mouse gestures on the window and repeats each on the model. A gesture draws its random
// choices, logs them, acts on the window and only then tells the model. That order matters,
// because the choice of page, tab or button is read from the model as it was before the gesture.
constexpr std::array kTools = {kNewWindowButton, kClearButton,  kSaveButton,
                               kHelpButton,      kColourButton, kPrintButton};

// A click or double click on `widget` as the window system delivers it.
void clickAt(QWidget& widget, Qt::MouseButton button, bool twice) {
  // The event goes to the native window at the widget's centre, so Qt finds the widget under that
  // point itself. windowHandle() is null until the window has a native handle, so it must have
  // been shown.
  QWindow* window = widget.window()->windowHandle();
  const QPoint at = widget.mapTo(widget.window(), widget.rect().center());
  if (twice) {
    QTest::mouseDClick(window, button, {}, at);
  } else {
    QTest::mouseClick(window, button, {}, at);
  }
}

}  // namespace

toolkit::Label& RandomRun::tabOf(int number) {
  // With 4 pages, page 4 is in slot 0 and page 1 in slot 3. The number must lie between 1 and the
  // page count, or the index leaves the tabs in use.
  return *window_.controls().lblTab[model_.pages.size() - static_cast<std::size_t>(number)];
}

void RandomRun::tabGesture(Qt::MouseButton button, bool twice) {
  const int number = 1 + static_cast<int>(below(model_.pages.size()));
  const bool right = button == Qt::RightButton;
  log(QString("%1%2 tab %3")
          .arg(right ? "right " : "", twice ? "double click" : "click")
          .arg(number));
  clickAt(tabOf(number), button, twice);
  if (right) {
    model_.rightClickTab(number);  // a right double click adds nothing to it
  } else if (twice) {
    model_.doubleClickTab(number);
  } else {
    model_.clickTab(number);
  }
}

void RandomRun::clickTab() { tabGesture(Qt::LeftButton, false); }
void RandomRun::rightClickTab() { tabGesture(Qt::RightButton, false); }
void RandomRun::doubleClickTab() { tabGesture(Qt::LeftButton, true); }
void RandomRun::rightDoubleClickTab() { tabGesture(Qt::RightButton, true); }

void RandomRun::menuButton() {
  log("click TB");
  QTest::mouseClick(window_.controls().lblButton[kMenuButton], Qt::LeftButton);
  model_.clickMenuButton();
}

void RandomRun::tool() {
  // With the toolbar closed its buttons cannot be clicked, so the step becomes a click on the menu
  // button.
  if (!model_.toolbarOpen) return menuButton();
  int index = kTools[below(kTools.size())];
  // Print is clicked only if the next scripted answer is No; otherwise the colour button takes its
  // place. front() needs at least one answer waiting.
  if (index == kPrintButton && model_.answers.front() != MsgAnswer::No) index = kColourButton;
  const bool right = chance(index == kSaveButton ? 40 : 10);
  log(QString("%1 click button %2").arg(right ? "right" : "left").arg(index));
  QTest::mouseClick(window_.controls().lblButton[index], right ? Qt::RightButton : Qt::LeftButton);
  model_.clickTool(index, right);
}

void RandomRun::drop() {
  const int count = 1 + static_cast<int>(below(3));
  std::vector<std::string> contents;
  QStringList paths;
  bool readable = true;
  for (int n = 0; n < count; ++n) {
    if (chance(4)) {
      paths << QDir(dropFolder_.path()).filePath("carpeta");
      // The folder adds a path but no contents: with a folder second of three, the window gets
      // three paths and the model two texts and readable as false.
      readable = false;
      continue;
    }
    const std::size_t length = chance(80) ? below(200) : randomLength(random_);
    contents.push_back(randomFile(random_, length));
    const QString path = QDir(dropFolder_.path()).filePath(QString("%1.txt").arg(n));
    // The names repeat from drop to drop, so Truncate clears what an earlier, longer file left.
    // The file closes at the end of each pass, which puts its bytes on disk before the drop.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(contents.back().data(), static_cast<qint64>(contents.back().size())) !=
            static_cast<qint64>(contents.back().size())) {
      qFatal("cannot write the dropped file %s", qPrintable(path));
    }
    paths << path;
  }
  log(QString("drop %1 files%2").arg(count).arg(readable ? "" : ", one a folder"));
  tallybird::testing::dropFilesOn(window_.controls().txtCont, paths);
  model_.drop(contents, readable);
}

}  // namespace tallybird::ui::testing
