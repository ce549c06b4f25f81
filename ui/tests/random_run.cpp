// SPDX-License-Identifier: MIT
#include "ui/tests/random_run.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <array>
#include <chrono>

#include "test_support/ui.h"
#include "ui/tests/random_texts.h"

namespace tallybird::ui::testing {
namespace {

using toolkit::MsgAnswer;

constexpr std::size_t kLastStepsKept = 12;
constexpr auto kNoTickOfItsOwn = std::chrono::hours(24);  // the run ticks the timer itself
// A letter listed twice is picked twice as often: G and V each have 2 chances in 14.
constexpr std::array kCtrlLetters = {'L', 'G', 'G', 'R', 'E', 'C', 'V',
                                     'V', 'N', 'P', 'X', 'Z', 'A', 'S'};

}  // namespace

RandomRun::RandomRun(unsigned seed) : random_(seed) {
  window_.setSaveFolder({saveFolder_.path()});
  window_.controls().tmrCont.setInterval(kNoTickOfItsOwn);
  window_.show();
  // The conditions run in order and stop at the first failure, so the subfolder is made only in a
  // drop folder that exists.
  ready_ = saveFolder_.isValid() && dropFolder_.isValid() &&
           QDir(dropFolder_.path()).mkdir("carpeta") && QTest::qWaitForWindowExposed(&window_);
  // The clipboard belongs to the whole application, so text left by an earlier run would otherwise
  // reach this one.
  QGuiApplication::clipboard()->clear();
}

void RandomRun::log(QString what) {
  lastSteps_.push_back(std::move(what));
  if (lastSteps_.size() > kLastStepsKept) lastSteps_.pop_front();
}

QString RandomRun::lastSteps() const {
  QString all;
  for (const QString& s : lastSteps_) all += "  " + s + "\n";
  return all;
}

QString RandomRun::summary() const {
  QStringList parts;
  // Only gestures that ran at least once are listed, in the order of their names, as the map sorts
  // them.
  for (const auto& [name, count] : ran_) parts << QString("%1 %2").arg(name).arg(count);
  return QString("gestures: %1; boxes shown %2, saves written %3, most pages open %4")
      .arg(parts.join(", "))
      .arg(model_.messages.size())
      .arg(model_.savesWritten)
      .arg(mostPages_);
}

// Puts the window's caret and the model's at the same place, which later gestures rely on. A place
// past the end becomes the end, and one between CR and LF moves before the CR: in "ab\r\nc", 3
// becomes 2.
void RandomRun::placeCaret(std::size_t at) {
  const std::u16string& t = model_.text();
  at = std::min(at, t.size());
  if (at > 0 && at < t.size() && t[at - 1] == u'\r' && t[at] == u'\n') --at;  // never mid-pair
  window_.controls().txtCont.setSelStart(static_cast<int>(at));
  model_.placeCaret(at);
}

void RandomRun::maybePlaceCaret() {
  // One more than the length, because the place after the last character is a caret position too.
  if (chance(50)) placeCaret(below(model_.text().size() + 1));
}

void RandomRun::typeText() {
  maybePlaceCaret();
  std::u16string typed = randomText(random_, 1 + below(6), false);
  if (model_.helpOpen) std::erase(typed, u'\t');  // Tab beside the help text is left out
  log("type " + describe(typed) + QString(" at %1").arg(model_.caret));
  toolkit::TextBox& box = window_.controls().txtCont;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char16_t c = typed[i];
    // The text holds Enter as CR LF but it is a single key press, so the LF is skipped and the
    // model is given the CR alone.
    if (c == u'\r') {  // the line break of Enter
      QTest::keyClick(&box, Qt::Key_Return);
      ++i;
      model_.type(u"\r");
      continue;
    }
    // Qt's key codes for Latin-1 letters are those of the capitals: ñ (0xF1) is sent as key 0xD1.
    // Beyond Latin-1 no code is given, and the character arrives only as the event's text.
    const int key = c == u' '    ? int{Qt::Key_Space}
                    : c == u'\t' ? int{Qt::Key_Tab}
                    : c <= 0xFF  ? int{QChar(c).toUpper().unicode()}
                                 : int{Qt::Key_unknown};
    QTest::sendKeyEvent(QTest::Click, &box, static_cast<Qt::Key>(key), QString(QChar(c)),
                        Qt::NoModifier);
    model_.type(std::u16string(1, c));
  }
}

void RandomRun::backspace() {
  maybePlaceCaret();
  log(QString("Backspace at %1, %2 selected").arg(model_.caret).arg(model_.selection));
  QTest::keyClick(&window_.controls().txtCont, Qt::Key_Backspace);
  model_.backspace();
}

void RandomRun::arrow() {
  const std::size_t length = model_.text().size();
  // With a selection the caret is always placed first, otherwise 7 times in 10. Most placements go
  // to an end of the text, where an arrow has nowhere to go on one side: for length 8, below(2) *
  // length is 0 or 8, and the rest fall anywhere from 0 to 8.
  if (model_.selection != 0 || chance(70))
    placeCaret(chance(70) ? below(2) * length : below(length + 1));
  const bool leftKey = chance(50);
  // The model's left() knows nothing of Shift, so Shift is pressed only where it makes no
  // difference.
  const bool shift = model_.caret == 0 && leftKey && chance(30);  // extends nothing at the start
  log(QString("%1%2 at %3")
          .arg(shift ? "Shift+" : "", leftKey ? "Left" : "Right")
          .arg(model_.caret));
  QTest::keyClick(&window_.controls().txtCont, leftKey ? Qt::Key_Left : Qt::Key_Right,
                  shift ? Qt::ShiftModifier : Qt::NoModifier);
  if (leftKey) {
    model_.left();
  } else {
    model_.right();
  }
}

void RandomRun::paste() {
  maybePlaceCaret();
  const std::u16string text =
      chance(5) ? std::u16string() : randomText(random_, randomLength(random_), true);
  log("Ctrl+V of " + describe(text) + QString(" at %1").arg(model_.caret));
  // Both clipboards must hold the text before the key is sent, as the paste reads them at once.
  QGuiApplication::clipboard()->setText(q(text));
  model_.setClipboard(text);
  QTest::keyClick(&window_.controls().txtCont, Qt::Key_V, Qt::ControlModifier);
  model_.ctrl(CtrlKey::Letter, 'V');
}

void RandomRun::copy() {
  const bool all = chance(50);
  log(all ? "Ctrl+E, Ctrl+C" : "Ctrl+C");
  toolkit::TextBox& box = window_.controls().txtCont;
  if (all) {
    QTest::keyClick(&box, Qt::Key_E, Qt::ControlModifier);
    model_.ctrl(CtrlKey::Letter, 'E');
  }
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  model_.ctrl(CtrlKey::Letter, 'C');
}

// Each row ties a key press to the model's name for it. The two plus rows share a Qt key and
// differ only in the keypad modifier, so that modifier must stay in the press.
void RandomRun::ctrlPage() {
  struct Row {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers extra;
    CtrlKey model;
  };
  static const std::array<Row, 5> kKeys = {{
      {"Ctrl++", Qt::Key_Plus, {}, CtrlKey::Plus},
      {"Ctrl+keypad +", Qt::Key_Plus, Qt::KeypadModifier, CtrlKey::KeypadPlus},
      {"Ctrl+Delete", Qt::Key_Delete, {}, CtrlKey::Delete},
      {"Ctrl+keypad separator", Qt::Key_Comma, Qt::KeypadModifier, CtrlKey::KeypadSeparator},
      {"Ctrl+Tab", Qt::Key_Tab, {}, CtrlKey::Tab},
  }};
  const Row& row = kKeys[below(kKeys.size())];
  log(row.name);
  QTest::keyClick(&window_.controls().txtCont, row.key, Qt::ControlModifier | row.extra);
  model_.ctrl(row.model);
}

void RandomRun::ctrlLetter() {
  char letter = kCtrlLetters[below(kCtrlLetters.size())];
  // P is kept only if the next box will be answered No, so that the print question is refused. The
  // front answer exists because step() refills an empty queue before it runs a gesture.
  if (letter == 'P' && model_.answers.front() != MsgAnswer::No) letter = 'S';  // never print
  log(QString("Ctrl+%1").arg(letter));
  // Qt numbers the letter keys in a row from A: G is 6 places on, so Key_A + 6 is Key_G.
  QTest::keyClick(&window_.controls().txtCont, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')),
                  Qt::ControlModifier);
  model_.ctrl(CtrlKey::Letter, letter);
}

void RandomRun::f1() {
  log("F1");
  QTest::keyClick(&window_.controls().txtCont, Qt::Key_F1);
  model_.f1();
}

void RandomRun::removeSavedFiles() {
  if (model_.files.empty()) return;
  auto first = model_.files.begin();
  auto last = model_.files.end();
  // Half the time the range shrinks to one file picked at random; otherwise it spans them all.
  if (chance(50)) {
    std::advance(first, below(model_.files.size()));
    last = std::next(first);
  }
  log(QString("%1 saved files removed").arg(std::distance(first, last)));
  for (auto f = first; f != last; ++f) QDir(saveFolder_.path()).remove(q(f->first));
  // Erased only after the loop, which still reads the names through these iterators. The disk and
  // the model must lose the same files, or the folder comparison at the end of the step fails.
  model_.files.erase(first, last);
}

QString RandomRun::step() {
  // The window's boxes and the model get the same answer, and only once the last one is used up,
  // so the two queues stay alike and a gesture starts with at least one answer waiting.
  if (model_.answers.empty()) {
    const MsgAnswer a = chance(70) ? MsgAnswer::Yes : MsgAnswer::No;
    boxes_.answer(a);
    model_.answer(a);
  }
  // How often each gesture is picked, out of the sum of the weights.
  static const std::array kGestures = {
      Gesture{"type", 19, &RandomRun::typeText},
      Gesture{"Backspace", 7, &RandomRun::backspace},
      Gesture{"arrow", 9, &RandomRun::arrow},
      Gesture{"paste", 8, &RandomRun::paste},
      Gesture{"copy", 2, &RandomRun::copy},
      Gesture{"Ctrl page key", 7, &RandomRun::ctrlPage},
      Gesture{"Ctrl letter", 8, &RandomRun::ctrlLetter},
      Gesture{"F1", 1, &RandomRun::f1},
      Gesture{"click tab", 6, &RandomRun::clickTab},
      Gesture{"right click tab", 4, &RandomRun::rightClickTab},
      Gesture{"double click tab", 4, &RandomRun::doubleClickTab},
      Gesture{"right double click tab", 1, &RandomRun::rightDoubleClickTab},
      Gesture{"menu button", 3, &RandomRun::menuButton},
      Gesture{"tool", 6, &RandomRun::tool},
      Gesture{"drop", 4, &RandomRun::drop},
      Gesture{"saved files removed", 1, &RandomRun::removeSavedFiles},
  };
  // The total is summed from the table, so a weight can be changed there alone.
  int total = 0;
  for (const Gesture& g : kGestures) total += g.weight;
  int roll = static_cast<int>(below(static_cast<std::size_t>(total)));
  const Gesture* chosen = &kGestures.front();
  for (const Gesture& g : kGestures) {
    // Each weight takes its share off the roll, and the gesture that brings it below zero is
    // chosen. A roll of 20 less 19 for typing is 1, and less 7 is negative, so Backspace runs;
    // rolls 0 to 18 type.
    if ((roll -= g.weight) < 0) {
      chosen = &g;
      break;
    }
  }
  ++ran_[chosen->name];
  (this->*chosen->run)();

  EstandControls& c = window_.controls();
  // The timer and the counting sign are compared before the tick, since the tick may change both.
  if (c.tmrCont.isActive() != model_.timerRunning) {
    return QString("the recount timer is %1").arg(model_.timerRunning ? "stopped" : "running");
  }
  if (c.frmeCount.isDrawn() != model_.countingShown) {
    return QString("\"CONTANDO...\" is %1").arg(model_.countingShown ? "hidden" : "shown");
  }
  // Window and model recount together, so that the comparisons below see both after the recount.
  runPendingTick(window_);
  model_.tick();
  mostPages_ = std::max(mostPages_, static_cast<int>(model_.pages.size()));
  // New windows are checked and closed before the main comparison, and a fault found there ends
  // the step with its own message.
  if (QString opened = checkNewWindows(); !opened.isEmpty()) return opened;
  return difference();
}

}  // namespace tallybird::ui::testing
