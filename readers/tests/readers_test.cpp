// SPDX-License-Identifier: MIT
// Each format: what a document holds, and the text read from it.
#include <gtest/gtest.h>

#include <string>

#include "readers/read_document.h"
#include "test_support/readers.h"

using namespace tallybird;
namespace fixtures = tallybird::testing;
using readers::Format;
using readers::ReadError;

namespace {

// Pairs small documents, built in memory for each format, with the exact text expected from them.
// Most tests hand a list of cases to expectTexts, which sniffs the format, reads the document and
// compares error and text, so a wrong guess by the sniffer fails here too. The Word and
// OpenDocument cases are assembled from run, para and textP, with fixtures wrapping the body into
// a package. The last tests call readDocument directly, where the format found, an error or a
// count of lines is what matters.
struct ReadCase {
  std::string what;  // the case, as the failure names it
  std::string document;
  std::u16string text;
};

// Reads each case as the sniffer finds its format, and checks its text.
void expectTexts(const std::vector<ReadCase>& cases, const char* name = "") {
  // One name serves all the cases. It is empty unless the content cannot tell the format, as with
  // bare HTML fragments and Markdown. The expectations do not stop the loop, so one run reports
  // every failing case.
  for (const ReadCase& c : cases) {
    const readers::ReadResult r =
        readers::readDocument(c.document, readers::sniffFormat(c.document, name));
    EXPECT_EQ(r.error, ReadError::None) << c.what;
    EXPECT_EQ(r.text, c.text) << c.what;
  }
}

// xml:space="preserve" keeps the spaces at the ends of a run; " mundo" needs its first one to join
// as "Hola mundo". The text is not escaped, so callers write &amp; themselves.
std::string run(const std::string& text) {
  return "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}
std::string para(const std::string& runs) { return "<w:p>" + runs + "</w:p>"; }

TEST(DocxReader, ReadsTheBodyInOrderWithoutWhatDoesNotShow) {
  // Each paragraph ends one line, which explains the less obvious results. The text box gives
  // "caja" and a line end for its own paragraph, then an empty line for the paragraph around it.
  // The w:tab inside w:pPr defines a stop and adds nothing, while the one inside the run is a
  // character. The note keeps the space before "nota" because its run preserves it.
  expectTexts({
      {"runs join", fixtures::docxOf(para(run("Hola") + run(" mundo"))), u"Hola mundo\n"},
      {"an empty paragraph is an empty line",
       fixtures::docxOf(para(run("a")) + "<w:p/>" + para(run("b"))), u"a\n\nb\n"},
      {"tab stops are no tabs; tabs and breaks are",
       fixtures::docxOf("<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr>"
                        "<w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t></w:r></w:p>"),
       u"a\tb\nc\n"},
      {"tables cell by cell",
       fixtures::docxOf("<w:tbl><w:tblPr/><w:tblGrid><w:gridCol/></w:tblGrid><w:tr><w:tc>" +
                        para(run("uno")) + "</w:tc><w:tc>" + para(run("dos")) +
                        "</w:tc></w:tr></w:tbl>"),
       u"uno\ndos\n"},
      {"inserted text shows, deleted text does not",
       fixtures::docxOf("<w:p><w:ins>" + run("nuevo") +
                        "</w:ins><w:del><w:r><w:delText>viejo"
                        "</w:delText></w:r></w:del><w:moveFrom>" +
                        run("ido") + "</w:moveFrom></w:p>"),
       u"nuevo\n"},
      {"a field shows its result, not its code",
       fixtures::docxOf("<w:p>" + run("pág. ") +
                        "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> PAGE "
                        "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>" +
                        run("3") + "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"),
       u"pág. 3\n"},
      {"comments do not show",
       fixtures::docxOf(
           "<w:p><w:commentRangeStart w:id=\"0\"/>" + run("texto") +
           "<w:commentRangeEnd w:id=\"0\"/><w:r><w:commentReference w:id=\"0\"/></w:r></w:p>"),
       u"texto\n"},
      {"a text box once, not its fallback",
       fixtures::docxOf(
           "<w:p><w:r><mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/"
           "markup-compatibility/2006\"><mc:Choice Requires=\"wps\"><w:txbxContent>" +
           para(run("caja")) + "</w:txbxContent></mc:Choice><mc:Fallback><w:txbxContent>" +
           para(run("caja")) + "</w:txbxContent></mc:Fallback></mc:AlternateContent></w:r></w:p>"),
       u"caja\n\n"},
      {"footnotes after the body, without the separators",
       fixtures::docxOf(
           para(run("cuerpo") + "<w:r><w:footnoteReference w:id=\"1\"/></w:r>") + para(run("fin")),
           "<w:footnote w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/></w:r></w:p>"
           "</w:footnote><w:footnote w:id=\"1\"><w:p><w:r><w:footnoteRef/></w:r>" +
               run(" nota") + "</w:p></w:footnote>"),
       u"cuerpo\nfin\n nota\n"},
  });
}

TEST(DocxReader, FindsAPartWhoseNameHoldsAnAmpersand) {
  // The Target is XML, so its ampersand is escaped, while the zip entry's name holds it bare. The
  // reader has to decode the attribute before it looks the part up.
  const std::string docx = fixtures::zipOf({
      {"_rels/.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"r\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
       "relationships/officeDocument\" Target=\"word/a&amp;b.xml\"/></Relationships>"},
      {"word/a&b.xml", std::string("<w:document xmlns:w=\"") + fixtures::kWordNamespace +
                           "\"><w:body>" + para(run("y")) + "</w:body></w:document>"},
  });
  expectTexts({{"a&b", docx, u"y\n"}});
}

// Like run, it leaves its content unescaped, so elements such as <text:tab/> can be passed in.
std::string textP(const std::string& inner) { return "<text:p>" + inner + "</text:p>"; }

TEST(OdtReader, ReadsTheBodyInOrderWithItsSpacesTabsAndBreaks) {
  // White space typed in the XML collapses, while text:s stands for spaces that stay: a count of 3
  // gives three, and no count gives one. In the indented case the line breaks around the paragraph
  // and the blanks at its edges vanish, but the single space between "uno" and the span remains.
  // The note is moved behind "fin", and its citation mark "1" is left out.
  expectTexts({
      {"white space collapses", fixtures::odtOf(textP("Hola   mundo")), u"Hola mundo\n"},
      {"spaces, tabs and line breaks as elements",
       fixtures::odtOf(textP("a<text:s text:c=\"3\"/>b<text:tab/>c<text:line-break/>d<text:s/>e")),
       u"a   b\tc\nd e\n"},
      {"headings and empty paragraphs",
       fixtures::odtOf("<text:h text:outline-level=\"1\">Título</text:h><text:p/>" + textP("x")),
       u"Título\n\nx\n"},
      {"annotations do not show",
       fixtures::odtOf(
           textP("visible<office:annotation>" + textP("oculto") + "</office:annotation>")),
       u"visible\n"},
      {"notes after the body, without their marks",
       fixtures::odtOf(textP("cuerpo<text:note text:note-class=\"footnote\"><text:note-citation>1"
                             "</text:note-citation><text:note-body>" +
                             textP("nota") + "</text:note-body></text:note>") +
                       textP("fin")),
       u"cuerpo\nfin\nnota\n"},
      {"tables cell by cell",
       fixtures::odtOf("<table:table><table:table-row><table:table-cell>" + textP("uno") +
                       "</table:table-cell><table:table-cell>" + textP("dos") +
                       "</table:table-cell></table:table-row></table:table>"),
       u"uno\ndos\n"},
      {"tracked deletions do not show",
       fixtures::odtOf("<text:tracked-changes><text:changed-region text:id=\"c1\"><text:deletion>" +
                       textP("borrado") +
                       "</text:deletion></text:changed-region></text:tracked-changes>" +
                       textP("queda")),
       u"queda\n"},
      {"indented XML adds no spaces",
       fixtures::odtOf("\n  <text:p>\n    uno <text:span>dos</text:span>\n  </text:p>\n"),
       u"uno dos\n"},
  });
}

// Parts of many pieces, which cut elements, entities and characters of two bytes in two.
TEST(DocxAndOdtReaders, ReadAPartOfManyPiecesWhole) {
  std::string body, text;
  std::u16string expected;
  // The number makes each paragraph differ, so a piece lost, repeated or out of order changes the
  // text. The letters ú, á and ñ take two bytes each in UTF-8, and &amp; takes five, so cuts
  // between pieces can fall inside them.
  for (int i = 0; i < 40'000; ++i) {
    const std::string words = "número " + std::to_string(i) + " de la página";
    body += para(run(words + " &amp;") + "<w:r><w:tab/></w:r>" + run("ñ"));
    text += textP(words + " &amp;<text:tab/>ñ");
    // The expected line is built from the same words with the entity and the tab already resolved,
    // then converted from UTF-8 to UTF-16.
    expected += QString::fromStdString(words + " &\tñ\n").toStdU16String();
  }
  // Guards the premise of the test: if the markup shrank below 4 MiB, the part might no longer be
  // split into many pieces, and the test would pass without showing anything.
  ASSERT_GT(body.size(), std::size_t{4} << 20);
  expectTexts(
      {{"docx", fixtures::docxOf(body), expected}, {"odt", fixtures::odtOf(text), expected}});
}

TEST(OdtReader, ReadsAFlatDocumentAlike) {
  // The same kind of body as a single XML file with no zip around it. The office:mimetype
  // attribute is what lets the sniffer tell it from other XML.
  expectTexts({{"flat",
                std::string("<?xml version=\"1.0\"?><office:document ") + fixtures::kOdfNamespaces +
                    " office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body>"
                    "<office:text><text:p>plano  texto</text:p></office:text></office:body>"
                    "</office:document>",
                u"plano texto\n"}});
}

TEST(EpubReader, ReadsTheSpineInOrderAsHtml) {
  // The &#160; has to come out as U+00A0; it is not among the white space that collapses into a
  // plain space.
  expectTexts({{"two chapters", fixtures::epubOf({"<p>uno</p>", "<h1>dos</h1><p>tres&#160;y</p>"}),
                u"uno\ndos\ntres\u00A0y\n"}});
}

TEST(HtmlReader, ReadsWhatABrowserShows) {
  // The name is needed because most cases are fragments without a doctype. In "a<br>b<br><br>c"
  // the first two breaks end the lines of a and b, the third leaves an empty line, and the end of
  // the document closes the line of c. In the case without a charset, the bytes E9 and 80 are é
  // and € in Windows-1252.
  expectTexts(
      {
          {"no head, script or style",
           "<!DOCTYPE html><html><head><title>Título</title><style>p{}</style></head><body>"
           "<p>Hola <b>mundo</b></p><script>var x = 1;</script></body></html>",
           u"Hola mundo\n"},
          {"blocks end lines", "<p>uno</p><p>dos</p><div>a<div>b</div>c</div>",
           u"uno\ndos\na\nb\nc\n"},
          {"line breaks", "a<br>b<br><br>c", u"a\nb\n\nc\n"},
          {"white space collapses", "<p>  espacios   \n  varios  </p>", u"espacios varios\n"},
          {"preformatted keeps it", "<pre>  a\n   b</pre>", u"  a\n   b\n"},
          {"entities", "<p>caf&eacute; &amp; t&#233; &lt;3&gt;</p>", u"café & té <3>\n"},
          {"comments", "<p>a<!-- no -->b</p>", u"ab\n"},
          {"cells and items one a line",
           "<table><tr><td>uno</td><td>dos</td></tr></table><ul><li>tres</li><li>cuatro</li></ul>",
           u"uno\ndos\ntres\ncuatro\n"},
          {"no charset: Windows-1252", "<p>caf\xE9 \x80</p>", u"café €\n"},
          {"the page's charset", "<meta charset=\"windows-1252\"><p>caf\xE9 \x93x\x94</p>",
           u"café “x”\n"},
      },
      "pagina.html");
}

TEST(MarkdownReader, ReadsTheTextAsRendered) {
  // The name notas.md selects the format, as the content looks like plain text. Dropping the image
  // leaves a space after "y", which does not reach the text. A single line break inside a
  // paragraph becomes a space, while two spaces before it make a real break. The lone byte E9 is
  // not valid UTF-8, so "café" depends on the fallback to Windows-1252.
  expectTexts(
      {
          {"marks", "# Título\n\nUn *párrafo* con **negrita** y ~~no~~.\n",
           u"Título\nUn párrafo con negrita y no.\n"},
          {"links keep their text, images hide", "[enlace](http://x.org) y ![imagen](i.png)\n",
           u"enlace y\n"},
          {"code fences", "```c\ncódigo  literal\n```\n", u"código  literal\n"},
          {"lists and quotes", "- uno\n- dos\n\n> cita\n", u"uno\ndos\ncita\n"},
          {"soft and hard breaks", "línea uno\nlínea dos\n\na  \nb\n",
           u"línea uno línea dos\na\nb\n"},
          {"tables cell by cell", "| a | b |\n|---|---|\n| 1 | 2 |\n", u"a\nb\n1\n2\n"},
          {"entities and code spans", "&copy; 2024 &amp; `x`\n", u"© 2024 & x\n"},
          {"raw HTML as HTML", "<div>\nbloque <b>html</b>\n</div>\n\ntexto <span>suelto</span>\n",
           u"bloque html\ntexto suelto\n"},
          {"a rule has no text", "uno\n\n---\n\ndos\n", u"uno\ndos\n"},
          {"Windows-1252", "caf\xE9\n", u"café\n"},
      },
      "notas.md");
}

TEST(SubtitleReader, ReadsTheCueTextOnly) {
  // What precedes a cue's timing line is dropped: the numbers 1 and 2 in SubRip, the identifier
  // "uno" in WebVTT. Settings such as align:start go with the timing line itself. The WEBVTT, NOTE
  // and STYLE blocks give no text, and no empty line is left between cues.
  expectTexts({
      {"SubRip",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n<i>Hola</i>\r\nmundo\r\n\r\n2\r\n00:00:03,000 --> "
       "00:00:04,000\r\n{\\an8}Adiós\r\n",
       u"Hola\nmundo\nAdiós\n"},
      {"WebVTT",
       "WEBVTT - título\n\nNOTE esto no\n\nSTYLE\n::cue { color: red }\n\nuno\n00:01.000 --> "
       "00:02.000 align:start\n<v Ana>Hola &amp; <c.x>adiós</c>\n\n00:03.000 --> 00:04.000\nfin\n",
       u"Hola & adiós\nfin\n"},
  });
}

TEST(PdfReader, ReadsTheTextLayerPageByPage) {
  // Each inner list is a page and each string a line on it. The change of page adds no empty line.
  expectTexts({{"two pages", fixtures::pdfOf({{"Hola mundo", "segunda linea"}, {"otra pagina"}}),
                u"Hola mundo\nsegunda linea\notra pagina\n"}});
}

TEST(PdfReader, ReadsThousandsOfPages) {
  // The parentheses matter: they ask for 3000 copies of a page that holds one line.
  const std::vector<std::vector<QString>> pages(3000, {QStringLiteral("una linea")});
  const readers::ReadResult r = readers::readDocument(fixtures::pdfOf(pages), Format::Pdf);
  // Stops here on an error, since counting the lines of a failed read would only add a second,
  // misleading failure.
  ASSERT_EQ(r.error, ReadError::None);
  // One line end per page, so a page lost or read twice changes the count.
  EXPECT_EQ(std::count(r.text.begin(), r.text.end(), u'\n'), 3000);
}

TEST(ZipReader, AZipOfNoKnownKindIsNoDocument) {
  const std::string zip = fixtures::zipOf({{"foto.jpg", "JFIF"}});
  // A sound zip that holds no known document is NotADocument, not Damaged.
  EXPECT_EQ(readers::readDocument(zip, Format::Zip).error, ReadError::NotADocument);
  // Plain text gets the same answer: readDocument does not take Format::Text as a document.
  EXPECT_EQ(readers::readDocument("hola", Format::Text).error, ReadError::NotADocument);
}

TEST(ZipReader, FindsWhatAZipHolds) {
  // The caller passes Zip, which is all the sniffer can tell, and the result names the format
  // found inside.
  EXPECT_EQ(readers::readDocument(fixtures::docxOf("<w:p/>"), Format::Zip).format, Format::Docx);
}

}  // namespace
