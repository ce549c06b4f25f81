// SPDX-License-Identifier: MIT
// `tallybird --contar` on documents: each counts as a text file of its text does, through the
// documents module, and one that cannot be read says why.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "contar/tests/run_program.h"
#include "test_support/readers.h"

namespace tallybird::contar {
namespace {

namespace fixtures = tallybird::testing;
using testing::ProgramRun;
using testing::runProgram;

// Runs the built program on documents made on the spot and compares what it prints with what the
// same words give as plain text. Each test gets a fresh folder, write() puts the inputs there, and
// count() runs the program with that folder and returns its status and both outputs. The fixtures
// build the bytes of the docx, odt, pdf and zip files, so no sample files are needed.
class ContarDocumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/tallybird-documents-XXXXXX";
    // mkdtemp() writes the unique ending into the array itself, so the array must be writable.
    folder_ = ::mkdtemp(name);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Returns the bare name, not the path; it is meant for count(), which passes folder_ along.
  std::string write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ + '/' + name, std::ios::binary) << bytes;
    return name;
  }
  ProgramRun count(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "--contar");
    testing::RunSetup setup;
    setup.folder = folder_;
    return runProgram(TALLYBIRD_PROGRAM, arguments, setup);
  }

  std::string folder_;
};

// The counts columns of a tsv row, without the name.
std::string countsOf(const std::string& row) { return row.substr(0, row.rfind('\t')); }

TEST_F(ContarDocumentsTest, EachFormatCountsAsATextFileOfItsText) {
  const std::string a = "Hola mundo, 2 veces";
  const std::string b = "segunda línea";
  const std::string text = write("texto.txt", a + "\n" + b + "\n");
  // The same two lines in the syntax of each format. Tags, the subtitle numbers and times, and the
  // Markdown marks must add nothing: a digit counted from 00:00:01,000 would already change the
  // numbers column.
  const std::vector<std::string> documents{
      write("carta.docx",
            fixtures::docxOf("<w:p><w:r><w:t>" + a + "</w:t></w:r></w:p><w:p><w:r><w:t>" + b +
                             "</w:t></w:r></w:p>")),
      write("carta.odt", fixtures::odtOf("<text:p>" + a + "</text:p><text:p>" + b + "</text:p>")),
      write("carta.pdf", fixtures::pdfOf({{QString::fromStdString(a), QString::fromStdString(b)}})),
      write("subs.srt", "1\n00:00:01,000 --> 00:00:02,000\n<i>" + a +
                            "</i>\n\n2\n00:00:03,000 --> "
                            "00:00:04,000\n" +
                            b + "\n"),
      write("notas.md", "# " + a + "\n\n*" + b + "*\n"),
  };
  const ProgramRun reference = count({text});
  // Stops here on failure, since the comparisons below mean nothing without a good reference.
  ASSERT_EQ(reference.status, 0);
  for (const std::string& document : documents) {
    const ProgramRun run = count({document});
    EXPECT_EQ(run.status, 0) << document << run.err;
    EXPECT_EQ(countsOf(run.out), countsOf(reference.out)) << document;
  }
}

TEST_F(ContarDocumentsTest, JsonNamesTheFormatFoundAndADocumentsError) {
  const std::string docx = fixtures::docxOf("<w:p><w:r><w:t>uno dos</w:t></w:r></w:p>");
  const ProgramRun run =
      count({"--formato=json", write("informe.txt", docx),
             write("roto.docx", docx.substr(0, docx.size() / 2)), write("nota.txt", "tres")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tallybird: «roto.docx»: El documento está dañado y no se puede leer.\n");
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
  const QJsonArray files = json.object()["archivos"].toArray();
  ASSERT_EQ(files.size(), 3);
  EXPECT_EQ(files[0].toObject()["formato"].toString(), "docx");
  EXPECT_EQ(files[0].toObject()["palabras"].toInt(), 2);
  EXPECT_EQ(files[1].toObject()["formato"].toString(), "zip");
  EXPECT_EQ(files[1].toObject()["error"].toString(),
            QString::fromUtf8("El documento está dañado y no se puede leer."));
  EXPECT_EQ(files[2].toObject()["formato"].toString(), "texto");
  // Two words from the docx and one from the note; the broken file adds none.
  EXPECT_EQ(json.object()["total"].toObject()["palabras"].toInt(), 3);
}

TEST_F(ContarDocumentsTest, AZipOfNoKnownKindCountsAsItsBytes) {
  const std::string zip = fixtures::zipOf({{"a.txt", "hola", true}});
  const ProgramRun run = count({write("fotos.zip", zip)});
  EXPECT_EQ(run.status, 0) << run.err;
  // The counts depend on the bytes of the archive, so only the row's presence is checked.
  EXPECT_NE(run.out.find("fotos.zip"), std::string::npos);
}

}  // namespace
}  // namespace tallybird::contar
