// SPDX-License-Identifier: MIT
#include "readers/format_sniff.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support/readers.h"

using namespace tallybird;
namespace fixtures = tallybird::testing;
using readers::Format;
using readers::sniffFormat;

namespace {

// Checks which format sniffFormat picks from the opening bytes of a document and its file name.
// Each case pairs the two, often in conflict, to show which one wins; no document is read here.
struct SniffCase {
  std::string head;
  const char* name;
  Format format;
};

TEST(FormatSniff, ContentDecidesTheFormatAndTheNameOnlyWhereTheContentCannotTell) {
  // A .docx yields Zip, not Docx, as the sniffer stops at the container. An extension alone does
  // not make a SubRip file: "subs.srt" without a timing line is Text. It does decide for "#
  // Título", which is Markdown as leeme.md and Text as leeme.txt.
  const SniffCase cases[] = {
      {fixtures::docxOf("<w:p/>"), "informe.txt", Format::Zip},
      {fixtures::odtOf("<text:p/>"), "notas", Format::Odt},
      {fixtures::epubOf({"<p/>"}), "libro.zip", Format::Epub},
      {fixtures::pdfOf({{"x"}}), "a.docx", Format::Pdf},
      {"Hola, esto es texto.\n", "carta.docx", Format::Text},
      {"Hola, esto es texto.\n", "carta.pdf", Format::Text},
      {"# Título\n", "leeme.md", Format::Markdown},
      {"# Título\n", "leeme.MARKDOWN", Format::Markdown},
      {"# Título\n", "leeme.txt", Format::Text},
      {"\xEF\xBB\xBF<!DOCTYPE html><p>x", "pagina.txt", Format::Html},
      {"  <!-- aviso -->\n<HTML><body>x", "sin-nombre", Format::Html},
      {"<p>x</p>", "trozo.htm", Format::Html},
      {"<p>x</p>", "trozo.txt", Format::Text},
      {"1\r\n00:00:01,000 --> 00:00:02,500\r\nHola\r\n", "subs.txt", Format::SubRip},
      {"00:00:01,000 --> 00:00:02,500\nHola\n", "subs", Format::SubRip},
      {"1\nno es un tiempo\n", "subs.srt", Format::Text},
      {"WEBVTT\n\n00:01.000 --> 00:02.000\nHola\n", "x.txt", Format::WebVtt},
      {"WEBVTTX\n", "x.vtt", Format::Text},
      {"<?xml version=\"1.0\"?><office:document office:mimetype="
       "\"application/vnd.oasis.opendocument.text\">",
       "plano.xml", Format::Fodt},
      {"<?xml version=\"1.0\"?><office:document office:mimetype="
       "\"application/vnd.oasis.opendocument.spreadsheet\">",
       "hoja.fods", Format::Text},
      {std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(100, '\0'), "x.docx",
       Format::Compound},
      {"PK\x03\x04", "corto.docx", Format::Zip},
      {"", "vacio.md", Format::Markdown},
      {"", "vacio.txt", Format::Text},
  };
  for (const SniffCase& c : cases) {
    // Some heads are whole zip or PDF files, so a failure prints just the first 40 bytes.
    EXPECT_EQ(sniffFormat(c.head, c.name), c.format) << c.name << ": " << c.head.substr(0, 40);
  }
}

TEST(FormatSniff, AFolderInThePathIsNoExtension) {
  // The last dot of the path lies in the folder's name, and the file's own name has none, so "# x"
  // is Text here although it would be Markdown in a .md file.
  EXPECT_EQ(sniffFormat("# x", "/home/ana/notas.md/archivo"), Format::Text);
}

}  // namespace
