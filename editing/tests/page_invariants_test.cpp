// A long random run of page gestures, typing and pastes, checking after every step what must
// always hold of the pages. The seed is fixed and printed; TALLYBIRD_SEED runs another one.

#include <QtTest>
#include <random>

#include "core/counting.h"
#include "editing/page_ops.h"
#include "editor_harness.h"

using namespace tallybird;
using namespace tallybird::editing;
using tallybird::editing::testing::EditorHarness;
using tallybird::editing::testing::testSeed;

namespace {

// Drives one editor harness through 3000 random gestures and stops at the first step that breaks a
// rule of the page state. A round picks an open slot, acts on a tab or the text box, runs tick()
// and asks brokenInvariant what is wrong. The tick has to come before the check, because the
// stored statistics are compared with a fresh count of the texts. One engine, seeded once, makes
// all the choices, so the seed and step in the failure message lead back to the same run.
constexpr int kSteps = 3000;
constexpr unsigned kSeed = 20261222;

QString brokenInvariant(const EditorHarness& h) {
  const EditorState& s = h.editor.state;
  // Comes first because the next checks index pageText with tabCurrent; an empty result at the end
  // means that all the rules hold.
  if (!(0 <= s.tabCurrent && s.tabCurrent <= s.tabLast && s.tabLast <= kLastSlot)) {
    return QStringLiteral("indices out of order: current %1, last %2")
        .arg(s.tabCurrent)
        .arg(s.tabLast);
  }
  // Zero passes beside the real number of pages: with tabLast 2, both 3 and 0 are accepted and 2
  // is not.
  if (s.tabCount != s.tabLast + 1 && s.tabCount != 0) return QStringLiteral("tabCount");
  if (s.pageText[s.tabCurrent] != h.txtCont.text())
    return QStringLiteral("text box and page differ");
  for (int slot = 0; slot < kPageSlots; ++slot) {
    if (s.pageText[slot].size() > kPageLimit) return QStringLiteral("slot %1 overlong").arg(slot);
    if (slot > s.tabLast && (!s.pageText[slot].empty() || s.pageStats[slot] != StatsRow{})) {
      return QStringLiteral("slot %1 above the last is not cleared").arg(slot);
    }
    if (slot <= s.tabLast && s.pageStats[slot] != countText(s.pageText[slot], h.locale)) {
      return QStringLiteral("slot %1 counted wrong").arg(slot);
    }
    // isVisibleTo leaves the window's own visibility out of the answer, so the check works whether
    // or not the window is on screen.
    if (h.tabs[slot]->isVisibleTo(&h.window) != (slot <= s.tabLast)) {
      return QStringLiteral("tab %1 visibility").arg(slot);
    }
  }
  return {};
}

std::u16string randomText(std::mt19937& random, int length) {
  static const std::u16string alphabet = u"abc ñÁ\r\n1\t";
  std::u16string text(static_cast<std::size_t>(length), u' ');
  // CR and LF are drawn one at a time, so lone halves of a line break turn up as well as whole
  // ones.
  for (char16_t& c : text) c = alphabet[random() % alphabet.size()];
  return text;
}

}  // namespace

class PageInvariantsTest : public QObject {
  Q_OBJECT
 private slots:
  void aRandomRunShouldKeepThePagesConsistent() {
    const unsigned seed = testSeed(kSeed);
    std::mt19937 random(seed);
    EditorHarness h;
    for (int step = 0; step < kSteps; ++step) {
      const int slot = static_cast<int>(random() % (h.state().tabLast + 1));
      switch (random() % 10) {
        case 0:
          EditorHarness::doubleClick(h.tabs[slot].get());
          break;
        case 1:
          QTest::mouseClick(h.tabs[slot].get(), Qt::RightButton);
          break;
        case 2:
        case 3:
          QTest::mouseClick(h.tabs[slot].get(), Qt::LeftButton);
          break;
        case 4:
          h.txtCont.setSelStart(static_cast<int>(random() % (h.text().size() + 1)));
          QTest::keyClicks(&h.txtCont, QStringLiteral("ab c"));
          break;
        case 5:
          QTest::keyClick(&h.txtCont, Qt::Key_Return);
          break;
        case 6:
          QTest::keyClick(&h.txtCont, Qt::Key_Backspace);
          break;
        case 7:
          h.txtCont.setText(h.text() + randomText(random, static_cast<int>(random() % 200)));
          break;
        case 8:
          // One draw in eight of this branch, about one step in eighty, appends up to 29999
          // characters, enough to force splits without slowing the other steps.
          if (random() % 8 == 0) {
            h.txtCont.setText(h.text() + randomText(random, static_cast<int>(random() % 30000)));
          }
          break;
        default:
          QTest::keyClick(&h.txtCont, Qt::Key_Left,
                          random() % 2 ? Qt::NoModifier : Qt::ShiftModifier);
          break;
      }
      h.tick();
      const QString broken = brokenInvariant(h);
      if (!broken.isEmpty()) {
        QFAIL(qPrintable(QStringLiteral("step %1 (seed %2): %3").arg(step).arg(seed).arg(broken)));
      }
    }
  }
};

QTEST_MAIN(PageInvariantsTest)
#include "page_invariants_test.moc"
