// SPDX-License-Identifier: MIT
// One random run: a real editor window, shown offscreen and saving to a folder of its own, and
// the model, driven with the same gestures. Each step picks a gesture, gives it to both, runs
// the window's pending recount as the idle event loop would, then compares what the window
// shows with what the model says.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/message_box.h"
#include "ui/frm_estand.h"
#include "ui/tests/estand_model.h"

namespace tallybird::ui::testing {

class RandomRun {
 public:
  explicit RandomRun(unsigned seed);

  // Whether the window is on screen and its folders exist.
  bool ready() const { return ready_; }
  // One gesture; the first way the window then differs from the model, or empty.
  QString step();
  // The gestures of the last steps, oldest first.
  QString lastSteps() const;
  // How often each gesture ran, and what the run reached.
  QString summary() const;

  struct Gesture {
    const char* name;
    int weight;
    void (RandomRun::*run)();
  };

 private:
  void typeText();
  void backspace();
  void arrow();
  void paste();
  void copy();
  void ctrlPage();
  void ctrlLetter();
  void f1();
  void clickTab();
  void rightClickTab();
  void doubleClickTab();
  void rightDoubleClickTab();
  void menuButton();
  void tool();
  void drop();
  // Another program removes saved files: one, or all of them, which also keeps the folder small.
  void removeSavedFiles();

  std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }
  bool chance(int percent) { return static_cast<int>(random_() % 100) < percent; }
  // Sometimes places the caret first, as a click in the text would.
  void maybePlaceCaret();
  void placeCaret(std::size_t at);
  // The tab that shows page `number`.
  toolkit::Label& tabOf(int number);
  void tabGesture(Qt::MouseButton button, bool twice);
  void log(QString what);
  // The new windows opened by the last step: each as a window opens, then closed.
  QString checkNewWindows();
  // What the window shows and what the model says it shows, item by item in the same order.
  using Snapshot = std::vector<std::pair<QString, QString>>;
  Snapshot windowSnapshot();
  Snapshot modelSnapshot() const;
  QString difference();
  QString folderDifference();

  std::mt19937 random_;
  toolkit::ScriptedMessages boxes_;
  QTemporaryDir saveFolder_;
  QTemporaryDir dropFolder_;
  FrmEstand window_;
  EstandModel model_;
  std::map<std::u16string, std::string> filesChecked_;  // the model's files, last compared
  std::size_t checkedBoxes_ = 0;                        // the boxes compared so far
  std::deque<QString> lastSteps_;
  std::map<QString, int> ran_;
  int mostPages_ = 1;
  bool ready_ = false;
};

}  // namespace tallybird::ui::testing
