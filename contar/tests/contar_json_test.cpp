// SPDX-License-Identifier: MIT
// `tallybird --contar --formato=json` read back by a JSON parser that is not ours.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>

#include "contar/tests/run_program.h"

namespace tallybird::contar {
namespace {

// Runs the program once on two good files and a missing one, then reads its standard output with
// Qt's parser. The names and counts are compared as parsed values, so the check covers the
// escaping and the commas of the output but not its layout. The missing file makes the status 1
// while the JSON must stay whole.
TEST(ContarJsonShould, giveEachFileItsCountsOrItsErrorAndTheTotal) {
  char name[] = "/tmp/tallybird-json-XXXXXX";
  const std::string folder = ::mkdtemp(name);
  std::ofstream(folder + "/hola.txt") << "Hola mundo\r\n";
  // The name holds quotes, a letter beyond ASCII and a line feed, so it must be escaped to come
  // back equal.
  std::ofstream(folder + "/\"ñ\"\n.txt") << "uno 1\ndos 2\rtres 3\r\n4\r\n";
  testing::RunSetup setup;
  setup.folder = folder;
  const testing::ProgramRun run = testing::runProgram(
      TALLYBIRD_PROGRAM, {"--contar", "--formato=json", "hola.txt", "\"ñ\"\n.txt", "falta.txt"},
      setup);
  // The output is already in run, so the folder can go before the checks, and a failed assertion
  // leaves nothing behind.
  std::filesystem::remove_all(folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tallybird: no se puede leer «falta.txt».\n");

  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
  const QJsonArray files = json["archivos"].toArray();
  ASSERT_EQ(files.size(), 3);
  const QJsonObject hola = files[0].toObject();
  EXPECT_EQ(hola["nombre"].toString(), "hola.txt");
  EXPECT_EQ(hola["formato"].toString(), "texto");
  const std::pair<const char*, int> holaCounts[] = {{"caracteres", 10},
                                                    {"letras", 9},
                                                    {"numeros", 0},
                                                    {"espacios", 1},
                                                    {"palabras", 2},
                                                    {"renglones", 1},
                                                    {"caracteres_sin_espacios", 9}};
  for (const auto& [key, value] : holaCounts) EXPECT_EQ(hola[key].toInt(), value) << key;
  EXPECT_FALSE(hola.contains("error"));
  EXPECT_EQ(files[1].toObject()["nombre"].toString(), QStringLiteral("\"ñ\"\n.txt"));
  // Three words of letters and the four numbers, each a word of its own.
  EXPECT_EQ(files[1].toObject()["palabras"].toInt(), 7);
  const QJsonObject missing = files[2].toObject();
  EXPECT_EQ(missing["error"].toString(), "no se puede leer");
  // Asks for the key itself, because toInt() gives 0 for an absent one, just as for an empty file.
  EXPECT_FALSE(missing.contains("caracteres"));
  const QJsonObject total = json["total"].toObject();
  // 10 + 23 characters and 1 + 4 lines; with 1 + 3 spaces, 33 - 4 leaves 29.
  EXPECT_EQ(total["caracteres"].toInt(), 33);
  EXPECT_EQ(total["renglones"].toInt(), 5);
  EXPECT_EQ(total["caracteres_sin_espacios"].toInt(), 29);
}

}  // namespace
}  // namespace tallybird::contar
