// SPDX-License-Identifier: MIT
// The page's text on the system clipboard: copied unit for unit with LF line ends, pasted back
// with CR LF ones.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <string>
#include <string_view>

#include "toolkit/clipboard.h"

using tallybird::toolkit::clipboardText;
using tallybird::toolkit::copyToClipboard;

namespace {

// The units as a QString, one QChar each: no byte order mark is read into them.
QString units(std::u16string_view text) {
  QString held;
  for (const char16_t unit : text) held.append(QChar(unit));
  return held;
}

QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

}  // namespace

// Each test first puts its own content on the application's one clipboard, so none depends on what
// an earlier test or row left there.
class ClipboardTest : public QObject {
  Q_OBJECT
 private slots:
  void copyShouldPutEveryUnitWithCrLfAsLf_data();
  void copyShouldPutEveryUnitWithCrLfAsLf();
  void copyShouldReplaceWhatTheClipboardHeld();
  void pasteShouldGiveEveryLineBreakAsCrLf_data();
  void pasteShouldGiveEveryLineBreakAsCrLf();
  void pasteShouldBeEmptyWhenTheClipboardHoldsNoText();
};

void ClipboardTest::copyShouldPutEveryUnitWithCrLfAsLf_data() {
  QTest::addColumn<QString>("selection");
  QTest::addColumn<QString>("put");

  QTest::newRow("plain") << units(u"hola") << units(u"hola");
  // Read as a byte order mark, the U+FEFF would be dropped and the 3 units would come out as 2;
  // U+FFFE in the next row would be taken for a swapped mark.
  QTest::newRow("leading U+FEFF is a character") << units(u"\uFEFFab") << units(u"\uFEFFab");
  QTest::newRow("leading U+FFFE is a character") << units(u"\uFFFEab") << units(u"\uFFFEab");
  QTest::newRow("U+FEFF inside") << units(u"a\uFEFFb") << units(u"a\uFEFFb");
  // Both pairs lose their CR, the one at the very end too: 10 units become 8.
  QTest::newRow("CR LF") << units(u"uno\r\ndos\r\n") << units(u"uno\ndos\n");
  QTest::newRow("U+FEFF then CR LF") << units(u"\uFEFF\r\nb") << units(u"\uFEFF\nb");
  QTest::newRow("lone CR and lone LF stay") << units(u"a\rb\nc") << units(u"a\rb\nc");
  // Only the CR that touches the LF goes, so 5 units become 4 and the first CR stays as a lone
  // one.
  QTest::newRow("CR before a CR LF") << units(u"a\r\r\nb") << units(u"a\r\nb");
  QTest::newRow("LF then CR is no pair") << units(u"a\n\rb") << units(u"a\n\rb");
  QTest::newRow("no-break space and tab") << units(u"\u00A0\t\u00D1") << units(u"\u00A0\t\u00D1");
  QTest::newRow("nothing selected") << QString() << QString();
}

void ClipboardTest::copyShouldPutEveryUnitWithCrLfAsLf() {
  QFETCH(QString, selection);
  QFETCH(QString, put);
  // Different text is put there first, so a copy that did nothing fails in every row, the empty
  // selection included.
  clipboard().setText(QStringLiteral("antes"));

  copyToClipboard(selection.toStdU16String());

  const QString held = clipboard().text();
  // The sizes are compared first because a lost U+FEFF has no visible shape in a printed string,
  // while the count shows it.
  QCOMPARE(held.size(), put.size());
  QCOMPARE(held, put);
}

void ClipboardTest::copyShouldReplaceWhatTheClipboardHeld() {
  auto* data = new QMimeData;
  data->setHtml(QStringLiteral("<b>antes</b>"));
  data->setImageData(QImage(4, 4, QImage::Format_RGB32));
  // The clipboard takes ownership of `data`, so the test never deletes it.
  clipboard().setMimeData(data);

  copyToClipboard(u"nuevo");

  const QMimeData* held = clipboard().mimeData();
  QVERIFY(held != nullptr);
  QCOMPARE(held->text(), QStringLiteral("nuevo"));
  // HTML or an image left beside the new text could be what another program chooses to paste.
  QVERIFY(!held->hasHtml());
  QVERIFY(!held->hasImage());
}

void ClipboardTest::pasteShouldGiveEveryLineBreakAsCrLf_data() {
  QTest::addColumn<QString>("held");
  QTest::addColumn<QString>("pasted");

  QTest::newRow("plain") << units(u"hola") << units(u"hola");
  // Replacing every LF without looking at the unit before it would turn this into CR CR LF.
  QTest::newRow("CR LF stays") << units(u"a\r\nb") << units(u"a\r\nb");
  QTest::newRow("lone LF") << units(u"a\nb") << units(u"a\r\nb");
  QTest::newRow("lone CR") << units(u"a\rb") << units(u"a\r\nb");
  QTest::newRow("all three") << units(u"1\n2\r3\r\n") << units(u"1\r\n2\r\n3\r\n");
  QTest::newRow("LF then CR is two breaks") << units(u"\n\r") << units(u"\r\n\r\n");
  // The first CR has no LF of its own and becomes a full pair; the CR LF after it stays as it is,
  // so 3 units become 4.
  QTest::newRow("CR before a CR LF is two breaks") << units(u"\r\r\n") << units(u"\r\n\r\n");
  QTest::newRow("leading U+FEFF stays") << units(u"\uFEFF\na") << units(u"\uFEFF\r\na");
  QTest::newRow("empty") << QString() << QString();
}

void ClipboardTest::pasteShouldGiveEveryLineBreakAsCrLf() {
  QFETCH(QString, held);
  QFETCH(QString, pasted);
  clipboard().setText(held);

  // The result goes through units() so that a leading U+FEFF reaches the comparison.
  QCOMPARE(units(clipboardText()), pasted);
}

void ClipboardTest::pasteShouldBeEmptyWhenTheClipboardHoldsNoText() {
  auto* data = new QMimeData;
  data->setImageData(QImage(4, 4, QImage::Format_RGB32));
  clipboard().setMimeData(data);
  // The clipboard is not empty here, it only lacks text; the cleared clipboard below is the other
  // case.
  QVERIFY(clipboardText().empty());

  clipboard().clear();
  QVERIFY(clipboardText().empty());
}

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
