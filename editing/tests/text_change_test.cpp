// SPDX-License-Identifier: MIT
#include "editing/text_change.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <random>

#include "core/number_text.h"
#include "editing/page_ops.h"
#include "nested_split.h"
#include "test_support/editing.h"
#include "test_support/seed.h"

using namespace tallybird;
using namespace tallybird::editing;
using tallybird::editing::testing::EditorHarness;

// Checks what a change of the text box does: it stores the page, starts the timer, shows the
// counting indicator for a long text and spreads a text above kPageLimit over new pages. Fixed
// cases state the exact pages, caret and messages. A random run plays each SplitCase twice,
// through the nested procedure and through the window's own handling, and compares the two
// Outcomes. Since a message box can appear in the middle of a split, BehindMessages also records
// what stood behind it. Tests with literal lengths built on 10000 are skipped under another page
// size.
Q_DECLARE_METATYPE(std::u16string)

namespace {

// A text whose every stretch of a thousand characters is told apart by its letter.
std::u16string sample(int length) {
  std::u16string text(static_cast<std::size_t>(length), u' ');
  // The letters repeat after 26000 characters, yet the nine pages of 10000 still start with
  // different ones: a, k, u, e, o, y, i, s, c.
  for (int i = 0; i < length; ++i) text[i] = static_cast<char16_t>(u'a' + (i / 1000) % 26);
  return text;
}

std::vector<std::u16string> pieces(const std::u16string& text, std::size_t from, int count) {
  std::vector<std::u16string> out;
  // Cuts at the bare limit without regard to surrogate pairs, which suits sample(), whose
  // characters are one unit each. A start beyond the end of the text would make substr throw, so
  // count must not exceed the pages the text fills.
  for (int j = 0; j < count; ++j) out.push_back(text.substr(from + j * kPageLimit, kPageLimit));
  return out;
}

// Shift+Insert stands for the widget's own paste, a different route from Ctrl+V, which the tests
// send separately.
void pasteWithShiftInsert(EditorHarness& h, const std::u16string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
  QTest::keyClick(&h.txtCont, Qt::Key_Insert, Qt::ShiftModifier);
}

// Each case builds two harnesses, one per procedure, so this number weighs double on the running
// time.
constexpr int kSplitCases = 160;
constexpr unsigned kSplitSeed = 20270111;

// How the page gets its new text.
enum class Route { CodeSet, CtrlV, WidgetPaste, Typing };

struct SplitCase {
  std::vector<std::u16string> pages;  // from the left
  int current = 1;                    // the number of the page on screen
  // Selection within the current page's text; selStart + selLength must not pass its end.
  int selStart = 0;
  int selLength = 0;
  Route route = Route::CodeSet;
  std::u16string text;  // set or pasted; typing types one "z"
};

// Letters, blanks, line breaks of every kind and their halves, and many emoji, some of them half.
std::u16string randomText(std::mt19937& random, std::size_t length) {
  static const std::array<std::u16string_view, 11> tokens = {
      u"a",      u"b ", u" ",          u"\r\n",       u"\r",    u"\n",
      u"\u2029", u"ñ",  u"\U0001F600", u"\U0001F680", u"\xD83D"};
  std::u16string text;
  while (text.size() < length) text += tokens[random() % tokens.size()];
  // The last token may overshoot by one unit, as none is longer than two. Cutting it back can
  // leave half an emoji or a lone CR at the end, which is welcome here.
  text.resize(length);
  return text;
}

// A length around one or two pages, beyond nine now and then, mostly a few pages.
std::size_t overlongLength(std::mt19937& random) {
  switch (random() % 10) {
    case 0:
      // The limit itself, which must not split, and one and two characters more, which must.
      return kPageLimit + random() % 3;
    case 1:
      return 2 * kPageLimit + random() % 3;
    case 2:
      // A quarter of these draws, about one case in forty, fill nine pages or more, so that the
      // page limit is reached even from a single page; the rest give exactly three full pages.
      return random() % 4 == 0 ? 9 * kPageLimit + random() % 20000 : 3 * kPageLimit;
    default:
      return kPageLimit + 1 + random() % 30000;
  }
}

SplitCase randomCase(std::mt19937& random) {
  SplitCase c;
  c.pages.resize(1 + random() % kPageSlots);
  for (auto& page : c.pages) page = randomText(random, random() % 3 == 0 ? random() % 200 : 0);
  c.current = 1 + static_cast<int>(random() % c.pages.size());
  std::u16string& current = c.pages[c.current - 1];
  // The cast relies on Route having four values numbered from 0; a new route needs a larger
  // divisor here and a branch in run().
  c.route = static_cast<Route>(random() % 4);
  if (c.route == Route::Typing || random() % 4 == 0) {
    // A page of limit - 2 to limit characters. Typing one "z" overflows it only when it is full
    // and nothing is selected, so typing needs such a page to reach the split at all.
    current = randomText(random, kPageLimit - random() % 3);
  }
  c.selStart = static_cast<int>(random() % (current.size() + 1));
  // The length is drawn from what remains after selStart, so the selection cannot run past the
  // end. Two cases in three have none.
  c.selLength =
      random() % 3 == 0 ? static_cast<int>(random() % (current.size() - c.selStart + 1)) : 0;
  if (c.route == Route::CodeSet) {
    // A set text replaces the page, so it has to reach the limit by itself.
    c.text = randomText(random, overlongLength(random));
  } else if (c.route != Route::Typing) {
    // A paste joins the page's own text, so up to that text's length is taken off and the sum
    // lands near the limit. The subtraction cannot wrap: the drawn length is at least kPageLimit,
    // and the page holds no more than that.
    c.text = randomText(random, overlongLength(random) - random() % (current.size() + 1));
  }
  return c;
}

// What the window shows, and what a tick would count, behind a message box.
struct Behind {
  std::u16string box;
  std::array<std::u16string, kPageSlots> pageText;
  std::array<std::u16string, kPageSlots> tabCaptions;
  std::array<bool, kPageSlots> tabShown{};
  // Compares all members, so a field added to the struct takes part in the comparison without
  // further work.
  friend bool operator==(const Behind&, const Behind&) = default;
};

Behind behind(const EditorHarness& h) {
  Behind b{h.text(), h.editor.state.pageText, {}, {}};
  for (int k = 0; k < kPageSlots; ++k) {
    b.tabCaptions[k] = h.tabs[k]->caption();
    b.tabShown[k] = h.tabs[k]->isVisibleTo(&h.window);
  }
  return b;
}

// While it lives, records what the window shows behind every message box.
class BehindMessages {
 public:
  // Installing the handler returns the one it replaces, which is kept to be called and later
  // restored. The lambda holds a reference to the harness, so the harness must outlive this
  // object.
  explicit BehindMessages(const EditorHarness& h)
      : previous_(toolkit::setMessageHandler([this, &h](QWidget* owner, const toolkit::Message& m) {
          // The state is copied before the message is passed on, so it shows the split as it stood
          // when the box came up, not after the answer.
          seen.push_back({m.text, behind(h)});
          return previous_(owner, m);
        })) {}
  // Puts the earlier handler back; objects of this kind must therefore end in the reverse order of
  // their creation.
  ~BehindMessages() { toolkit::setMessageHandler(previous_); }
  // The installed lambda points to this very object, so a copy would record nothing, and its
  // destructor would restore the handler a second time.
  BehindMessages(const BehindMessages&) = delete;
  BehindMessages& operator=(const BehindMessages&) = delete;

  std::vector<std::pair<QString, Behind>> seen;

 private:
  toolkit::MessageHandler previous_;
};

// Everything of the change a user or the next tick can tell apart.
struct Outcome {
  Behind after;
  std::array<StatsRow, kPageSlots> pageStats;
  std::array<std::int16_t, 3> indices;  // tabLast, tabCurrent, tabCount
  std::u16string docName;
  std::u16string overflowText;
  std::pair<int, int> selection;
  std::vector<std::u16string> captions;  // a caption set again to the same text counts once
  std::vector<std::pair<QString, Behind>> messages;
  bool counting = false;
  bool timer = false;
  bool barFitted = false;
};

// The first part of the outcome in which `a` and `b` differ; empty when they are the same.
QString difference(const Outcome& a, const Outcome& b) {
  const std::pair<const char*, bool> parts[] = {
      {"box", a.after.box == b.after.box},
      {"page texts", a.after.pageText == b.after.pageText},
      {"tabs", a.after == b.after},
      {"stats", a.pageStats == b.pageStats},
      {"indices", a.indices == b.indices},
      {"docName", a.docName == b.docName},
      {"overflowText", a.overflowText == b.overflowText},
      {"selection", a.selection == b.selection},
      {"captions", a.captions == b.captions},
      {"messages", a.messages == b.messages},
      {"indicator, timer, counters bar",
       std::tie(a.counting, a.timer, a.barFitted) == std::tie(b.counting, b.timer, b.barFitted)},
  };
  for (const auto& [name, same] : parts) {
    if (!same) return QString::fromLatin1(name);
  }
  return {};
}

// Runs `c` in a fresh harness, by the nested procedure or by the window's own handling.
Outcome run(const SplitCase& c, bool nested) {
  EditorHarness h;
  // Swapped in before the pages are opened, so that changes made during the set-up already go
  // through the handling under test.
  if (nested) useNestedHandling(h);
  h.openPages(c.pages, c.current);
  h.txtCont.setSelStart(c.selStart);
  h.txtCont.setSelLength(c.selLength);
  QGuiApplication::clipboard()->setText(QString::fromStdU16String(c.text));
  // Drops what opening the pages recorded, so that the outcome holds the effects of the one change
  // that follows.
  h.captions.clear();
  h.counterBars = 0;
  // Declared after the harness and so destroyed before it, as the recorder refers to it.
  BehindMessages messages(h);
  switch (c.route) {
    case Route::CodeSet:
      nested ? h.txtCont.setText(c.text) : setPageText(h.editor, c.text);
      break;
    case Route::CtrlV:
      // nestedPaste inserts at selStart and keeps the selected text, so the window's Ctrl+V has to
      // do the same to match it, not replace the selection.
      nested ? nestedPaste(h) : QTest::keyClick(&h.txtCont, Qt::Key_V, Qt::ControlModifier);
      break;
    case Route::WidgetPaste:
      // Both runs send the same key. In the nested one the overlong paste handler is gone, so the
      // widget inserts the whole text and the change handling splits it afterwards.
      QTest::keyClick(&h.txtCont, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Route::Typing:
      QTest::keyClick(&h.txtCont, Qt::Key_Z);
      break;
  }
  const EditorState& s = h.state();
  // The values are matched to Outcome's members by position. Swapping two of the indices or two of
  // the flags would still compile, so keep the order of the struct.
  Outcome o{behind(h),
            s.pageStats,
            {s.tabLast, s.tabCurrent, s.tabCount},
            s.docName,
            s.overflowText,
            {h.txtCont.selStart(), h.txtCont.selLength()},
            {},
            std::move(messages.seen),
            h.editor.view.countingVisible,
            h.tmrCont.isActive(),
            h.counterBars > 0};
  for (const std::u16string& caption : h.captions) {
    // The nested procedure may set one caption several times in a row as it runs inside itself.
    // Only neighbours are merged: A, A, B, A becomes A, B, A.
    if (o.captions.empty() || o.captions.back() != caption) o.captions.push_back(caption);
  }
  return o;
}

}  // namespace

class TextChangeTest : public QObject {
  Q_OBJECT
 private slots:
  void theIndicatorShouldShowAboveTwoThousandCharactersUntilTheCount() {
    EditorHarness h;
    // The threshold is exclusive: 2000 characters leave the indicator hidden and 2001 show it.
    h.txtCont.setText(std::u16string(2000, u'x'));
    QVERIFY(!h.editor.view.countingVisible);
    h.txtCont.setText(std::u16string(2001, u'x'));
    QVERIFY(h.editor.view.countingVisible);
    h.tick();
    QVERIFY(!h.editor.view.countingVisible);
  }

  void everyChangeShouldStoreThePageAndStartTheTimer() {
    EditorHarness h;
    // Stops the timer first, so that finding it active below is due to the typing.
    h.tick();
    QTest::keyClicks(&h.txtCont, "Hola");
    QVERIFY(h.state().pageText[0] == u"Hola");
    QVERIFY(h.tmrCont.isActive());
    QVERIFY(h.captions.back() == u"Tallybird | Hola");
    h.txtCont.selectAll();
    QTest::keyClick(&h.txtCont, Qt::Key_Backspace);
    QVERIFY(h.state().pageText[0].empty());
    // An emptied page has no first word to give, and the title falls back to "Nuevo".
    QVERIFY(h.captions.back() == u"Tallybird | Nuevo");
  }

  void aTextOfLengthShouldFillPages_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pages");
    QTest::newRow("exactly one page") << 10000 << 1;
    QTest::newRow("one character more") << 10001 << 2;
    // Splitting goes on only while the rest is above the limit, so a rest of exactly 10000 stays
    // on the second page and opens no third.
    QTest::newRow("two full pages, no empty third") << 20000 << 2;
    QTest::newRow("ninety thousand") << 90000 << 9;
  }
  void aTextOfLengthShouldFillPages() {
    if (!tallybird::testing::kExamplePageSize) QSKIP(tallybird::testing::kOtherPageSize);
    QFETCH(int, length);
    QFETCH(int, pages);
    EditorHarness h;
    const std::u16string text = sample(length);
    h.txtCont.setText(text);
    QCOMPARE(h.state().tabLast + 1, pages);
    QCOMPARE(h.currentNumber(), pages);
    QVERIFY(h.pagesFromLeft() == pieces(text, 0, pages));
    QVERIFY(h.messages.shown().empty());
    if (pages > 1) QCOMPARE(h.txtCont.selStart(), static_cast<int>(h.text().size()));
  }

  void pastingIntoPageTwoOfThreeShouldFlowIntoNewPagesRightOfIt() {
    if (!tallybird::testing::kExamplePageSize) QSKIP(tallybird::testing::kOtherPageSize);
    EditorHarness h;
    h.openPages(std::vector<std::u16string>(3, u""), 2);
    // Slot tabLast is page 1 and slot 0 page 3, so these two texts enclose the empty current page
    // 2 and show whether its neighbours survive.
    h.state().pageText[h.state().tabLast] = u"uno";
    h.state().pageText[0] = u"tres";
    const std::u16string text = sample(25000);
    pasteWithShiftInsert(h, text);
    const auto pages = h.pagesFromLeft();
    // The 25000 characters fill page 2 and two new pages with 10000, 10000 and 5000, which pushes
    // "tres" from number 3 to 5.
    QCOMPARE(pages.size(), std::size_t{5});
    QVERIFY(pages[0] == u"uno");
    QVERIFY(pages[1] == text.substr(0, 10000));
    QVERIFY(pages[2] == text.substr(10000, 10000));
    QVERIFY(pages[3] == text.substr(20000));
    QVERIFY(pages[4] == u"tres");
    QCOMPARE(h.currentNumber(), 4);
    QVERIFY(h.text() == pages[3]);
    QCOMPARE(h.txtCont.selStart(), 5000);
  }

  void typingIntoAFullPageShouldMoveItsLastCharacterToANewPage() {
    if (!tallybird::testing::kExamplePageSize) QSKIP(tallybird::testing::kOtherPageSize);
    EditorHarness h;
    const std::u16string full = sample(10000);
    h.txtCont.setText(full);
    h.txtCont.setSelStart(5000);
    QTest::keyClick(&h.txtCont, Qt::Key_Z);
    const auto pages = h.pagesFromLeft();
    QCOMPARE(pages.size(), std::size_t{2});
    // 5000 characters, the "z" and 4999 more make 10000 again; the character at index 9999 is the
    // one pushed out.
    QVERIFY(pages[0] == full.substr(0, 5000) + u"z" + full.substr(5000, 4999));
    QVERIFY(pages[1] == full.substr(9999));
    QCOMPARE(h.currentNumber(), 2);
    // The caret follows the overflow to the end of the new page and does not stay behind the typed
    // "z".
    QCOMPARE(h.txtCont.selStart(), 1);
  }

  // A CR LF across the limit is cut as any two characters are; a surrogate pair never is.
  void twoUnitsAcrossTheLimitShouldBeCutOnlyWhenTheyAreALineBreak_data() {
    QTest::addColumn<std::u16string>("pair");
    QTest::addColumn<std::u16string>("firstPageEnd");
    QTest::addColumn<std::u16string>("secondPage");
    QTest::newRow("line break") << std::u16string(u"\r\n") << std::u16string(u"x\r")
                                << std::u16string(u"\nfin");
    QTest::newRow("emoji") << std::u16string(u"\U0001F600") << std::u16string(u"x")
                           << std::u16string(u"\U0001F600fin");
  }
  void twoUnitsAcrossTheLimitShouldBeCutOnlyWhenTheyAreALineBreak() {
    QFETCH(std::u16string, pair);
    QFETCH(std::u16string, firstPageEnd);
    QFETCH(std::u16string, secondPage);
    EditorHarness h;
    // The pair takes the indices kPageLimit - 1 and kPageLimit, so a cut at the limit falls right
    // between its two units.
    h.txtCont.setText(std::u16string(kPageLimit - 1, u'x') + pair + u"fin");
    const auto pages = h.pagesFromLeft();
    QCOMPARE(pages.size(), std::size_t{2});
    QVERIFY(pages[0].ends_with(firstPageEnd));
    // The line break leaves the first page full, limit - 2 + 2. The emoji moves over whole and
    // leaves it one short, limit - 2 + 1.
    QCOMPARE(pages[0].size(), kPageLimit - 2 + firstPageEnd.size());
    QVERIFY(pages[1] == secondPage);
    QVERIFY(h.text() == secondPage);
  }

  void typingIntoAFullNinthPageShouldSayTheLimitOnceAndDropTheOverflow() {
    if (!tallybird::testing::kExamplePageSize) QSKIP(tallybird::testing::kOtherPageSize);
    EditorHarness h;
    const std::u16string full = sample(10000);
    h.openPages(std::vector<std::u16string>(9, full), 5);
    const auto before = h.pagesFromLeft();
    h.txtCont.setSelStart(0);
    QTest::keyClick(&h.txtCont, Qt::Key_Z);
    QCOMPARE(h.messages.shown().size(), std::size_t{1});
    auto expected = before;
    // With nine pages nothing can be added, so page 5 keeps its first 10000 characters and the one
    // pushed out is lost. The caret ends at 10000 although the typing was at 0.
    expected[4] = u"z" + full.substr(0, 9999);
    QVERIFY(h.pagesFromLeft() == expected);
    QCOMPARE(h.currentNumber(), 5);
    QCOMPARE(h.txtCont.selStart(), 10000);
  }

  void anOverlongTextOnTheEighthPageShouldFillTheNinthAndDropTheRest() {
    if (!tallybird::testing::kExamplePageSize) QSKIP(tallybird::testing::kOtherPageSize);
    EditorHarness h;
    h.openPages(std::vector<std::u16string>(8, u"p"), 8);
    const std::u16string text = sample(25000);
    h.txtCont.setText(text);
    QCOMPARE(h.messages.shown().size(), std::size_t{1});
    QCOMPARE(h.state().tabLast, 8);
    const auto pages = h.pagesFromLeft();
    QVERIFY(pages[7] == text.substr(0, 10000));
    // Page 8 keeps the first 10000, page 9 takes the next 10000, and the last 5000 find no free
    // slot, which brings the single message.
    QVERIFY(pages[8] == text.substr(10000, 10000));
    QCOMPARE(h.currentNumber(), 9);
    QCOMPARE(h.txtCont.selStart(), 10000);
  }

  void aLongPasteShouldSetTheTextBoxOnceWithThePageLeftOnScreen() {
    EditorHarness h;
    QSignalSpy changes(&h.txtCont, &toolkit::TextBox::changed);
    int longestShown = 0;
    // The document reports its edits as they happen, so a moment in which the whole paste stood in
    // the box would be caught even if it were cut right after.
    QObject::connect(h.txtCont.document(), &QTextDocument::contentsChanged, [&] {
      longestShown = std::max(longestShown, h.txtCont.document()->characterCount());
    });
    QGuiApplication::clipboard()->setText(
        QString::fromStdU16String(sample(kPageSlots * kPageLimit + kPageLimit / 2)));
    QTest::keyClick(&h.txtCont, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(longestShown, kPageLimit + 1);  // the document counts its closing break
    QCOMPARE(h.state().tabLast, 8);
    QCOMPARE(h.messages.shown().size(), std::size_t{1});
  }

  void theSplitShouldEqualTheNestedProcedureOnRandomCases() {
    std::mt19937 random(tallybird::testing::testSeed(kSplitSeed));
    for (int n = 0; n < kSplitCases; ++n) {
      const SplitCase c = randomCase(random);
      // The two runs may happen in either order, since each builds its own harness and sets the
      // clipboard itself.
      const QString differs = difference(run(c, true), run(c, false));
      QVERIFY2(differs.isEmpty(), qPrintable(QStringLiteral("case %1 (route %2, %3 pages, "
                                                            "page %4, text %5): %6")
                                                 .arg(n)
                                                 .arg(static_cast<int>(c.route))
                                                 .arg(c.pages.size())
                                                 .arg(c.current)
                                                 .arg(c.text.size())
                                                 .arg(differs)));
    }
  }

  void theTickAfterASplitShouldCountEveryNewPage() {
    EditorHarness h;
    const int length = 2 * kPageLimit + kPageLimit / 2;
    h.txtCont.setText(sample(length));
    h.tick();
    QCOMPARE(h.state().pagesCounted, 3);
    // Page 1 is slot 2 and the half page is slot 0, the current one; all three rows must be filled
    // by one tick.
    QCOMPARE(h.state().pageStats[2][0], kPageLimit);
    QCOMPARE(h.state().pageStats[0][0], kPageLimit / 2);
    // The total over the pages gives the length of the text that was set, so the split neither
    // lost nor doubled a character.
    QVERIFY(h.editor.view.contToolTip[0].starts_with(u"  TOTAL  |  " + numberText(length, u",") +
                                                     u"  CARACTER(ES)"));
  }
};

QTEST_MAIN(TextChangeTest)
#include "text_change_test.moc"
