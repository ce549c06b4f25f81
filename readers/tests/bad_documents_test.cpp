// SPDX-License-Identifier: MIT
// Bad input of every kind ends in its error, never in a crash, a hang or an unbounded text.
#include <gtest/gtest.h>

#include <string>

#include "readers/read_document.h"
#include "test_support/readers.h"

using namespace tallybird;
namespace fixtures = tallybird::testing;
using readers::Format;
using readers::ReadError;

namespace {

// Feeds readDocument input built in memory that is cut short, encrypted, nested very deep or far
// larger once inflated, and checks the error and text that come back. The helpers stack:
// wordDocument makes the XML of a document part, docxWithDocument zips that part into a package,
// and repeated supplies deep nesting. Some tests let sniffFormat choose the reader from the bytes,
// so sniffing is exercised too, while others name the format directly. The tests share no state
// and need no order among themselves.
struct BadCase {
  std::string what;
  std::string document;
  ReadError error;
};

// `prolog` goes before the root element, the one place a DOCTYPE may stand, and `body` goes in
// unescaped. The closing tags are added whatever `body` leaves open, so "<w:p><w:r><w:t>a" yields
// a w:t that meets </w:body>, which is malformed XML.
std::string wordDocument(const std::string& prolog, const std::string& body) {
  return prolog + "<w:document xmlns:w=\"" + fixtures::kWordNamespace + "\"><w:body>" + body +
         "</w:body></w:document>";
}

// A .docx of the document part `documentXml`, deflated or, with `stored`, kept as it is.
std::string docxWithDocument(const std::string& documentXml, bool stored = false) {
  // The Target in _rels/.rels must match the name of the second entry, since the relationship is
  // what points at the document part.
  return fixtures::zipOf({
      {"_rels/.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"r\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
       "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
      {"word/document.xml", documentXml, stored},
  });
}

// The reserve sizes the result once, so a hundred thousand appends do not reallocate: "<div>"
// 100,000 times is 500,000 bytes. Zero times gives an empty string.
std::string repeated(const std::string& s, std::size_t times) {
  std::string out;
  out.reserve(s.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += s;
  return out;
}

// Not a full compound file, just its opening bytes, zeros up to 1024, and the stream name in
// little-endian UTF-16. The 16 characters of EncryptedPackage add 32 bytes, for 1056 in all.
std::string compoundFile(const std::u16string& stream) {
  std::string bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  bytes.resize(1024, '\0');
  for (const char16_t c : stream) {
    // The cast keeps the low byte and the next line writes a zero for the high one, so `stream`
    // must hold characters below 256.
    bytes += static_cast<char>(c);
    bytes += '\0';
  }
  return bytes;
}

TEST(BadDocuments, EachEndsInItsError) {
  const std::string docx = fixtures::docxOf("<w:p><w:r><w:t>texto</w:t></w:r></w:p>");
  // Each entity from b to e holds ten of the one before it, so one &e; stands for 10,000 copies of
  // a, and the three in the body for 30,000, from a prolog of a few hundred bytes.
  const std::string laughs =
      "<!DOCTYPE w:document [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e "
      "\"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>";
  // Half a .docx keeps its first entry's header but loses the directory that a zip has at its end.
  // The 16 MiB of spaces deflate to a tiny fraction, well past the bound of 100 to 1. The
  // OpenDocument's body is given as plain markup, so the manifest's encryption-data alone has to
  // bring about Encrypted.
  const BadCase cases[] = {
      {"a truncated zip", docx.substr(0, docx.size() / 2), ReadError::Damaged},
      {"truncated XML", docxWithDocument(wordDocument("", "<w:p><w:r><w:t>a")), ReadError::Damaged},
      {"an entry that inflates past 100 times its size (a zip bomb)",
       docxWithDocument(wordDocument("", std::string(16 << 20, ' '))), ReadError::TooLarge},
      {"entities that expand without bound",
       docxWithDocument(wordDocument(laughs, "<w:p><w:r><w:t>&e;&e;&e;</w:t></w:r></w:p>")),
       ReadError::Damaged},
      {"an encrypted OpenDocument",
       fixtures::odtOf("<text:p>x</text:p>",
                       "<manifest:manifest><manifest:file-entry manifest:full-path=\"content.xml\">"
                       "<manifest:encryption-data/></manifest:file-entry></manifest:manifest>"),
       ReadError::Encrypted},
      {"a password-protected Office document", compoundFile(u"EncryptedPackage"),
       ReadError::Encrypted},
      {"an encrypted PDF", fixtures::pdfOf({{"secreto"}}, true), ReadError::Encrypted},
      {"a PDF without a text layer", fixtures::pdfOf({{}, {}}), ReadError::NoText},
      {"a damaged PDF", "%PDF-1.4\nnada que leer\n", ReadError::Damaged},
      {"an EPUB without its package document",
       fixtures::zipOf(
           {{"mimetype", "application/epub+zip", true},
            {"META-INF/container.xml",
             "<container><rootfiles><rootfile full-path=\"no.opf\"/></rootfiles></container>"}}),
       ReadError::Damaged},
  };
  for (const BadCase& c : cases) {
    // The name "x" has no extension, so the format comes from the content alone.
    const readers::ReadResult r =
        readers::readDocument(c.document, readers::sniffFormat(c.document, "x"));
    EXPECT_EQ(r.error, c.error) << c.what;
    // An error leaves no partial text, even where some was readable first, such as the "a" in the
    // truncated XML.
    EXPECT_TRUE(r.text.empty()) << c.what;
  }
}

// The URI in encryption.xml equals the chapter's href, and c.opf lies at the root, so both name
// the entry t.xhtml. The chapter's bytes are no markup, yet the answer has to be Encrypted and not
// Damaged.
TEST(BadDocuments, AnEncryptedEpubSaysSo) {
  // A package whose encryption.xml names its chapter.
  const std::string encrypted = fixtures::zipOf({
      {"mimetype", "application/epub+zip", true},
      {"META-INF/container.xml",
       "<container><rootfiles><rootfile full-path=\"c.opf\"/></rootfiles></container>"},
      {"META-INF/encryption.xml",
       "<encryption><EncryptedData><CipherData><CipherReference URI=\"t.xhtml\"/></CipherData>"
       "</EncryptedData></encryption>"},
      {"c.opf",
       "<package><manifest><item id=\"t\" href=\"t.xhtml\"/></manifest><spine><itemref "
       "idref=\"t\"/></spine></package>"},
      {"t.xhtml", "\x01\x02\x03"},
  });
  EXPECT_EQ(readers::readDocument(encrypted, Format::Epub).error, ReadError::Encrypted);
}

TEST(BadDocuments, ExternalEntitiesAreNeverFetched) {
  const std::string secret = "/etc/hostname";
  const std::string docx = docxWithDocument(
      wordDocument("<!DOCTYPE w:document [<!ENTITY x SYSTEM \"file://" + secret + "\">]>",
                   "<w:p><w:r><w:t>a&x;b</w:t></w:r></w:p>"));
  // Two outcomes pass: the entity is dropped, leaving "a" and "b" side by side, or the whole
  // document is refused. Content of the file between the two letters would fail the comparison.
  const readers::ReadResult r = readers::readDocument(docx, Format::Zip);
  if (r.error == ReadError::None) {
    EXPECT_EQ(r.text, u"ab\n");
  } else {
    EXPECT_EQ(r.error, ReadError::Damaged);
  }
}

// What a reader has to say it says in its error: a bad encoding prints nothing on the
// terminal of a `--contar`.
TEST(BadDocuments, AnEncodingThatFailsPrintsNothing) {
  // The declaration claims UTF-32 while the bytes that follow are one byte per character, so
  // decoding as declared cannot work.
  const std::string badUtf32 = "<?xml version=\"1.0\" encoding=\"UTF-32\"?>";
  // One document for each way in: a Word part, an OpenDocument part and an HTML page that names
  // its charset in a meta tag.
  const std::string documents[] = {
      docxWithDocument(badUtf32 + wordDocument("", "<w:p/>")),
      fixtures::zipOf({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                       {"content.xml", badUtf32 + "<office:document-content/>"}}),
      "<!DOCTYPE html><html><head><meta charset=\"utf-32\"></head><body><p>caf\xe9</p></body>"
      "</html>",
  };
  for (const std::string& document : documents) {
    ::testing::internal::CaptureStderr();
    (void)readers::readDocument(document, readers::sniffFormat(document, ""));
    // Getting the output also ends the capture, so each document starts a new one and is judged by
    // its own output.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  }
}

// Code that recursed once per level could exhaust the stack here, and work that grew with the
// square of the depth would seem to hang.
TEST(BadDocuments, MarkupNestedAHundredThousandDeepEndsCleanly) {
  // The Word case opens two elements per repeat, so it nests 200,000 deep.
  constexpr std::size_t kDepth = 100'000;
  // Stored, since nesting this deep inflates past the bound of a zip bomb.
  const std::string cases[] = {
      docxWithDocument(wordDocument("", repeated("<w:sdt><w:sdtContent>", kDepth) + "<w:p>" +
                                            "<w:r><w:t>x</w:t></w:r></w:p>" +
                                            repeated("</w:sdtContent></w:sdt>", kDepth)),
                       true),
      fixtures::zipOf({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                       {"content.xml",
                        std::string("<office:document-content ") + fixtures::kOdfNamespaces +
                            "><office:body><office:text>" + repeated("<text:span>", kDepth) + "x",
                        true}}),
      "<!DOCTYPE html>" + repeated("<div>", kDepth) + "x" + repeated("</p>", 1000),
      "<!DOCTYPE html>" + repeated("<b>", kDepth) + "x",
  };
  for (const std::string& document : cases) {
    const readers::ReadResult r =
        readers::readDocument(document, readers::sniffFormat(document, ""));
    // A reader may cope with the depth or refuse it as Damaged; other errors fail the test.
    EXPECT_TRUE(r.error == ReadError::None || r.error == ReadError::Damaged)
        << static_cast<int>(r.error);
    // The only character shown is "x", so the bound leaves room for a few line ends and no more.
    EXPECT_LE(r.text.size(), 4u);
  }
  // Deep block quotes, emphasis, links and lists. Unlike the markup above, Markdown has to be read
  // without an error, though its text is not compared.
  for (const std::string& markdown :
       {repeated(">", kDepth) + " x\n", repeated("*", kDepth) + "x" + repeated("*", kDepth),
        repeated("[", kDepth) + "x" + repeated("](y)", kDepth), repeated("- ", kDepth) + "x\n"}) {
    const readers::ReadResult r = readers::readDocument(markdown, Format::Markdown);
    EXPECT_EQ(r.error, ReadError::None);
  }
}

}  // namespace
