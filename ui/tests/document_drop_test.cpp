// SPDX-License-Identifier: MIT
// Documents dropped on the real window: their text fills the page as a text file of the same
// text would, and one that cannot be read leaves the page as it was and says why.
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "readers/texts.h"
#include "test_support/files.h"
#include "test_support/readers.h"
#include "test_support/ui.h"
#include "toolkit/message_box.h"
#include "ui/frm_estand.h"

using namespace tallybird;
using namespace tallybird::ui::testing;
using tallybird::testing::TestFolder;
using toolkit::Message;
using toolkit::ScriptedMessages;
using toolkit::TextBox;
namespace fixtures = tallybird::testing;

namespace {

// The two paragraphs every document of the table holds, and the page a text file of them
// gives.
constexpr std::u16string_view kPage = u"Hola mundo\r\nsegunda línea";

// Reads the literal up to its terminating zero and gives UTF-8 bytes, so the accented letter in
// "segunda línea" enters the documents in one encoding whatever the compiler does with narrow
// literals.
std::string utf8(const char16_t* s) { return QString::fromUtf16(s).toStdString(); }

// Each string becomes one paragraph holding a single run. The text goes into the XML unescaped, so
// callers must not pass characters such as & or <.
std::string docxOfParagraphs(const std::vector<std::string>& paragraphs) {
  std::string body;
  for (const std::string& p : paragraphs) body += "<w:p><w:r><w:t>" + p + "</w:t></w:r></w:p>";
  return fixtures::docxOf(body);
}

// The page text, the window title and the messages of a drop of `paths` on a new window whose
// page held "antes".
struct Dropped {
  // Copies of slots 0 to tabLast, so a window with one page gives one element.
  std::vector<std::u16string> pages;
  QString title;
  std::vector<Message> messages;
};

// The result is copied out while the window still exists. The message recorder is built before the
// window and so outlives it, which lets it take whatever the drop or the closing shows.
Dropped dropOnNewWindow(const QStringList& paths) {
  ScriptedMessages boxes;
  ui::FrmEstand window;
  window.show();
  auto& page = control<TextBox>(window, "txtCont");
  // A known text is put in first, so a refused drop can be told from one that emptied the page.
  page.setText(u"antes");
  dropFilesOn(page, paths);
  const EditorState& state = window.editor().state;
  Dropped d{{}, window.windowTitle(), boxes.shown()};
  // The bound is inclusive because tabLast is an index and not a count: 0 still means one page.
  for (int i = 0; i <= state.tabLast; ++i) d.pages.push_back(state.pageText[i]);
  return d;
}

}  // namespace

class DocumentDropTest : public QObject {
  Q_OBJECT

 private:
  // One folder serves all the tests of this object, so two tests that use the same file name must
  // mean the same bytes.
  TestFolder dir_;

  QString file(const char* name, const std::string& bytes) {
    return dir_.file(QString::fromUtf8(name), QByteArray::fromStdString(bytes));
  }

 private slots:
  void droppingADocumentShouldFillThePageAsItsTextWould_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("document");
    const std::string a = "Hola mundo";
    const std::string b = utf8(u"segunda línea");
    // The row's name is also the file's name, so the extension under test is the one shown when a
    // row fails.
    const auto row = [](const char* name, const std::string& bytes) {
      QTest::newRow(name) << QString::fromUtf8(name) << QByteArray::fromStdString(bytes);
    };
    row("carta.docx", docxOfParagraphs({a, b}));
    row("carta.odt", fixtures::odtOf("<text:p>" + a + "</text:p><text:p>" + b + "</text:p>"));
    row("libro.epub", fixtures::epubOf({"<p>" + a + "</p>", "<p>" + b + "</p>"}));
    row("carta.pdf", fixtures::pdfOf({{QString::fromStdString(a), QString::fromStdString(b)}}));
    // The title "t" is in no expected page, so this row also checks that the head of the document
    // stays out of the text.
    row("pagina.html", "<!DOCTYPE html><title>t</title><p>" + a + "</p>\n<p>" + b + "</p>");
    row("notas.md", "# " + a + "\n\n" + b + "\n");
    // Cue numbers and times must vanish, and the blank line between cues must shrink to a single
    // line break, or the page would differ from kPage.
    row("subs.srt", "1\n00:00:01,000 --> 00:00:02,000\n" + a +
                        "\n\n2\n00:00:03,000 --> "
                        "00:00:04,000\n" +
                        b + "\n");
    row("subs.vtt",
        "WEBVTT\n\n00:01.000 --> 00:02.000\n" + a + "\n\n00:03.000 --> 00:04.000\n" + b + "\n");
    // A package named as text is read for what it is.
    row("carta.txt", docxOfParagraphs({a, b}));
  }

  void droppingADocumentShouldFillThePageAsItsTextWould() {
    QFETCH(QString, name);
    QFETCH(QByteArray, document);
    const Dropped d = dropOnNewWindow({dir_.file(name, document)});
    QVERIFY(d.messages.empty());
    QCOMPARE(d.pages.size(), std::size_t{1});
    QCOMPARE(q(d.pages[0]), q(kPage));
    // The title takes the first word of the text, "Hola", and not the name of the file, which is
    // why one value fits all rows.
    QCOMPARE(d.title, QString("Tallybird | Hola"));
  }

  void aDocumentAmongTextFilesShouldJoinThemAsAFileDoes() {
    // The three files add "uno", "dos\r\ntres" and "cuatro", joined with nothing between them.
    const QString before = file("antes.txt", "uno\r\n");
    const QString docx = file("medio.docx", docxOfParagraphs({"dos", "tres"}));
    const QString after = file("despues.txt", "cuatro");
    // Each file's last line end goes, the document's as a text file's.
    QCOMPARE(q(dropOnNewWindow({before, docx, after}).pages[0]), QString("unodos\r\ntrescuatro"));
  }

  void aLongDocumentShouldFillThePagesUpToTheLimitAsItsTextWould() {
    std::vector<std::string> paragraphs;
    std::string text;
    // The lines take 118,890 characters with their line ends: 15 for the fixed words, 1 to 4 for
    // the number and 1 for the break, 6000 times. That has to stay beyond what all the page slots
    // hold, or no limit is reached.
    for (int i = 0; i < 6000; ++i) {
      paragraphs.push_back("palabra numero " + std::to_string(i));
      text += paragraphs.back() + "\n";
    }
    const Dropped fromDocument =
        dropOnNewWindow({file("largo.docx", docxOfParagraphs(paragraphs))});
    const Dropped fromText = dropOnNewWindow({file("largo.txt", text)});
    QCOMPARE(fromDocument.pages.size(), std::size_t{kPageSlots});
    // The plain text drop supplies the expected pages, so the test holds wherever the page breaks
    // fall.
    QVERIFY(fromDocument.pages == fromText.pages);
    QCOMPARE(fromDocument.messages.size(), std::size_t{1});
    QVERIFY(fromDocument.messages == fromText.messages);
  }

  void aDocumentThatCannotBeReadShouldLeaveThePageAndSayWhy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");
    const std::string docx = docxOfParagraphs({"texto"});
    // A docx is a zip package with its directory at the end, so the first half alone cannot be
    // opened.
    QTest::newRow("damaged") << "roto.docx"
                             << QByteArray::fromStdString(docx.substr(0, docx.size() / 2))
                             << QString::fromUtf8(readers::texts::kDamaged);
    QTest::newRow("encrypted") << "secreto.pdf"
                               << QByteArray::fromStdString(fixtures::pdfOf({{"x"}}, true))
                               << QString::fromUtf8(readers::texts::kEncrypted);
    // A page without any text stands for a scan, which holds only pictures.
    QTest::newRow("scanned") << "escaneo.pdf" << QByteArray::fromStdString(fixtures::pdfOf({{}}))
                             << QString::fromUtf8(readers::texts::kNoText);
  }

  void aDocumentThatCannotBeReadShouldLeaveThePageAndSayWhy() {
    QFETCH(QString, name);
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    // The readable file comes first, and its text must not reach the page either: one bad document
    // refuses the whole drop.
    const QString good = file("bueno.txt", "bueno");
    const Dropped d = dropOnNewWindow({good, dir_.file(name, document)});
    QCOMPARE(d.pages.size(), std::size_t{1});
    QCOMPARE(q(d.pages[0]), QString("antes"));
    // The count is checked before the first message is read, since a failed QCOMPARE leaves the
    // function and so prevents an index into an empty list.
    QCOMPARE(d.messages.size(), std::size_t{1});
    QCOMPARE(d.messages[0].text, message);
    QCOMPARE(d.messages[0].icon, toolkit::MsgIcon::Warning);
  }
};

QTEST_MAIN(DocumentDropTest)
#include "document_drop_test.moc"
