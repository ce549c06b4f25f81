#include "editing/text_change.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "editing/page_ops.h"
#include "editor_harness.h"

using namespace tallybird;
using namespace tallybird::editing;
using tallybird::editing::testing::EditorHarness;

namespace {

// A text whose every stretch of a thousand characters is told apart by its letter.
std::u16string sample(int length) {
  std::u16string text(static_cast<std::size_t>(length), u' ');
  for (int i = 0; i < length; ++i) text[i] = static_cast<char16_t>(u'a' + (i / 1000) % 26);
  return text;
}

std::vector<std::u16string> pieces(const std::u16string& text, std::size_t from, int count) {
  std::vector<std::u16string> out;
  for (int j = 0; j < count; ++j) out.push_back(text.substr(from + j * kPageLimit, kPageLimit));
  return out;
}

void pasteWithShiftInsert(EditorHarness& h, const std::u16string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
  QTest::keyClick(&h.txtCont, Qt::Key_Insert, Qt::ShiftModifier);
}

}  // namespace

class TextChangeTest : public QObject {
  Q_OBJECT
 private slots:
  void theIndicatorShouldShowAboveTwoThousandCharactersUntilTheCount() {
    EditorHarness h;
    h.txtCont.setText(std::u16string(2000, u'x'));
    QVERIFY(!h.editor.view.countingVisible);
    h.txtCont.setText(std::u16string(2001, u'x'));
    QVERIFY(h.editor.view.countingVisible);
    h.tick();
    QVERIFY(!h.editor.view.countingVisible);
  }

  void everyChangeShouldStoreThePageAndStartTheTimer() {
    EditorHarness h;
    h.tick();
    QTest::keyClicks(&h.txtCont, "Hola");
    QVERIFY(h.state().pageText[0] == u"Hola");
    QVERIFY(h.tmrCont.isActive());
    QVERIFY(h.captions.back() == u"Tallybird | Hola");
    h.txtCont.selectAll();
    QTest::keyClick(&h.txtCont, Qt::Key_Backspace);
    QVERIFY(h.state().pageText[0].empty());
    QVERIFY(h.captions.back() == u"Tallybird | Nuevo");
  }

  void aTextOfLengthShouldFillPages_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pages");
    QTest::newRow("exactly one page") << 10000 << 1;
    QTest::newRow("one character more") << 10001 << 2;
    QTest::newRow("two full pages, no empty third") << 20000 << 2;
    QTest::newRow("ninety thousand") << 90000 << 9;
  }
  void aTextOfLengthShouldFillPages() {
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
    EditorHarness h;
    h.openPages(std::vector<std::u16string>(3, u""), 2);
    h.state().pageText[h.state().tabLast] = u"uno";
    h.state().pageText[0] = u"tres";
    const std::u16string text = sample(25000);
    pasteWithShiftInsert(h, text);
    const auto pages = h.pagesFromLeft();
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
    EditorHarness h;
    const std::u16string full = sample(10000);
    h.txtCont.setText(full);
    h.txtCont.setSelStart(5000);
    QTest::keyClick(&h.txtCont, Qt::Key_Z);
    const auto pages = h.pagesFromLeft();
    QCOMPARE(pages.size(), std::size_t{2});
    QVERIFY(pages[0] == full.substr(0, 5000) + u"z" + full.substr(5000, 4999));
    QVERIFY(pages[1] == full.substr(9999));
    QCOMPARE(h.currentNumber(), 2);
    QCOMPARE(h.txtCont.selStart(), 1);
  }

  void aLineBreakAcrossTheLimitShouldEndOnePageAndStartTheNext() {
    EditorHarness h;
    const std::u16string text = std::u16string(9999, u'x') + u"\r\n" + u"fin";
    h.txtCont.setText(text);
    const auto pages = h.pagesFromLeft();
    QCOMPARE(pages.size(), std::size_t{2});
    QVERIFY(pages[0].back() == u'\r');
    QVERIFY(pages[1] == u"\nfin");
    QVERIFY(h.text() == u"\nfin");
  }

  void typingIntoAFullNinthPageShouldSayTheLimitOnceAndDropTheOverflow() {
    EditorHarness h;
    const std::u16string full = sample(10000);
    h.openPages(std::vector<std::u16string>(9, full), 5);
    const auto before = h.pagesFromLeft();
    h.txtCont.setSelStart(0);
    QTest::keyClick(&h.txtCont, Qt::Key_Z);
    QCOMPARE(h.messages.shown().size(), std::size_t{1});
    auto expected = before;
    expected[4] = u"z" + full.substr(0, 9999);
    QVERIFY(h.pagesFromLeft() == expected);
    QCOMPARE(h.currentNumber(), 5);
    QCOMPARE(h.txtCont.selStart(), 10000);
  }

  void anOverlongTextOnTheEighthPageShouldFillTheNinthAndDropTheRest() {
    EditorHarness h;
    h.openPages(std::vector<std::u16string>(8, u"p"), 8);
    const std::u16string text = sample(25000);
    h.txtCont.setText(text);
    QCOMPARE(h.messages.shown().size(), std::size_t{1});
    QCOMPARE(h.state().tabLast, 8);
    const auto pages = h.pagesFromLeft();
    QVERIFY(pages[7] == text.substr(0, 10000));
    QVERIFY(pages[8] == text.substr(10000, 10000));
    QCOMPARE(h.currentNumber(), 9);
    QCOMPARE(h.txtCont.selStart(), 10000);
  }

  void theTickAfterASplitShouldCountEveryNewPage() {
    EditorHarness h;
    h.txtCont.setText(sample(25000));
    h.tick();
    QCOMPARE(h.state().pagesCounted, 3);
    QCOMPARE(h.state().pageStats[2][0], 10000);
    QCOMPARE(h.state().pageStats[0][0], 5000);
    QVERIFY(h.editor.view.contToolTip[0].starts_with(u"  TOTAL  |  25,000  CARACTER(ES)"));
  }
};

QTEST_MAIN(TextChangeTest)
#include "text_change_test.moc"
