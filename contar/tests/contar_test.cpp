// SPDX-License-Identifier: MIT
// `tallybird --contar` run as a user runs it: its outputs, its errors and its exit status.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "contar/tests/run_program.h"

namespace tallybird::contar {
namespace {

using testing::ProgramRun;
using testing::runProgram;
using testing::RunSetup;

// Starts the built program for each check and compares its standard output, standard error and
// exit status with exact texts. Each test has a temporary folder that write() fills and count()
// hands to the run; withInput() and withThreads() prepare the standard input and the thread
// setting. Where a text is too large for counts written by hand, one run serves as the reference
// for others: the same bytes by name against a pipe, or one thread against several.
class ContarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/tallybird-contar-XXXXXX";
    folder_ = ::mkdtemp(name);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ + '/' + name;
    // Binary, so that the CR, LF and stray bytes of a test reach the file as they are.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  ProgramRun count(std::vector<std::string> arguments, RunSetup setup = {}) {
    // Goes first, because after a "--" it would be taken for a file name.
    arguments.insert(arguments.begin(), "--contar");
    // Replaces any folder the caller set; the rest of the setup is kept.
    setup.folder = folder_;
    return runProgram(TALLYBIRD_PROGRAM, arguments, setup);
  }

  std::string folder_;
};

RunSetup withInput(std::string input) {
  RunSetup setup;
  setup.input = std::move(input);
  return setup;
}

RunSetup withThreads(const char* threads) {
  RunSetup setup;
  setup.env = {std::string("TALLYBIRD_THREADS=") + threads};
  return setup;
}

struct CountCase {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  const char* out;
  const char* err;
};

TEST_F(ContarTest, tsvShouldPrintALineAFileThenTheTotalAndNameWhatItCannotCount) {
  write("hola.txt", "Hola mundo\r\n");
  write("renglones.txt", "uno 1\ndos 2\rtres 3\r\n4\r\n");
  write("vacio.txt", "");
  std::filesystem::create_directory(folder_ + "/carpeta");
  // The columns are characters, letters, numbers, spaces, words and lines. In renglones.txt the
  // letters are 3 + 3 + 4 = 10, and the four digits are words too, which makes 7 words. A name
  // given twice is counted twice, so the total of hola.txt with itself has 20 characters. A wrong
  // option stops the run before any row is printed.
  const CountCase cases[] = {
      {"one file", {"hola.txt"}, 0, "10\t9\t0\t1\t2\t1\thola.txt\n", ""},
      {"an empty file has one line", {"vacio.txt"}, 0, "0\t0\t0\t0\t0\t1\tvacio.txt\n", ""},
      {"several files, then the total",
       {"hola.txt", "renglones.txt"},
       0,
       "10\t9\t0\t1\t2\t1\thola.txt\n23\t10\t4\t3\t7\t4\trenglones.txt\n"
       "33\t19\t4\t4\t9\t5\ttotal\n",
       ""},
      {"what cannot be counted among good files",
       {"hola.txt", "falta.txt", "carpeta", "hola.txt"},
       1,
       "10\t9\t0\t1\t2\t1\thola.txt\n10\t9\t0\t1\t2\t1\thola.txt\n20\t18\t0\t2\t4\t2\ttotal\n",
       "tallybird: no se puede leer «falta.txt».\n"
       "tallybird: «carpeta» no es un archivo ni una tubería; no se cuenta.\n"},
      {"an option that does not exist",
       {"--nope", "hola.txt"},
       1,
       "",
       "tallybird: opción desconocida: --nope\nPruebe «tallybird --help» para ver las opciones.\n"},
      {"a format that does not exist",
       {"--formato=xml", "hola.txt"},
       1,
       "",
       "tallybird: formato desconocido: xml (puede ser tsv, csv o json)\n"
       "Pruebe «tallybird --help» para ver las opciones.\n"},
      {"tsv named", {"--formato", "tsv", "hola.txt"}, 0, "10\t9\t0\t1\t2\t1\thola.txt\n", ""},
      {"a name after -- is a name",
       {"--", "--nope"},
       1,
       "",
       "tallybird: no se puede leer «--nope».\n"},
  };
  for (const CountCase& c : cases) {
    const ProgramRun run = count(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.out, c.out) << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
  }
}

TEST_F(ContarTest, theStandardInputShouldBeCountedThroughAPipeAsTheSameFileByName) {
  std::string text;
  // About 4.5 MB, far more than a pipe's usual 64 KiB, so the program must read while the writer
  // is still sending.
  for (int i = 0; i < 200000; ++i) text += "línea número " + std::to_string(i) + "\r\n";
  write("grande.txt", text);
  const ProgramRun byName = count({"grande.txt"});
  ASSERT_EQ(byName.status, 0);
  // Keeps the row up to its last tab, so that the name can be changed for the "-" shown for the
  // standard input.
  const std::string counts = byName.out.substr(0, byName.out.rfind('\t') + 1);
  EXPECT_EQ(count({"-"}, withInput(text)).out, counts + "-\n");
  EXPECT_EQ(count({}, withInput(text)).out, counts + "-\n");
}

// A text whose pieces' edges fall anywhere: multi-byte sequences, CR LF pairs, runs of blanks
// and of bytes that are not UTF-8.
std::string mixedText(std::size_t size, unsigned seed) {
  const char* const parts[] = {" ", "  ", "\r",   "\n",   "\r\n", "palabra", "ñ",
                               "é", "😀",  "\xE9", "\xC3", "7",    "x"};
  // The standard fixes the sequence of mt19937 for a seed, and the remainder is taken from it
  // directly, so a seed gives the same text everywhere. The last part may pass the size by up to
  // six bytes.
  std::mt19937 random(seed);
  std::string text;
  while (text.size() < size) text += parts[random() % std::size(parts)];
  return text;
}

TEST_F(ContarTest, oneTwoAndAllThreadsShouldPrintTheSame) {
  write("grande.txt", mixedText(std::size_t{11} * 1024 * 1024, 1));
  // Blanks are not clean edges, so in these 9 MiB there is no place to cut before the word at the
  // end.
  write("blancos.txt", std::string(9 * 1024 * 1024, ' ') + "fin");
  // The second half is one word of 5 MiB, which must stay one word however it is divided.
  write("acentos.txt", mixedText(5 * 1024 * 1024, 2).append(std::string(5 * 1024 * 1024, 'a')));
  // Twenty small files, from an empty p0 to a p19 of about 19,000 bytes, each with its own seed.
  for (int i = 0; i < 20; ++i) write("p" + std::to_string(i), mixedText(1000 * i, 3 + i));
  std::vector<std::string> names{"grande.txt", "blancos.txt", "acentos.txt"};
  for (int i = 0; i < 20; ++i) names.push_back("p" + std::to_string(i));
  const ProgramRun one = count(names, withThreads("1"));
  ASSERT_EQ(one.status, 0) << one.err;
  // Equal output also means rows in the order of the names, whichever input is finished first.
  EXPECT_EQ(count(names, withThreads("2")).out, one.out);
  EXPECT_EQ(count(names).out, one.out);
}

// A pipe is cut into pieces at the clean edges of what each read gives: the pieces must join
// as one run whatever the threads, also where no edge falls for more than a read (blanks,
// bytes above ASCII) and where a line end or a sequence meets a cut.
TEST_F(ContarTest, aPipeCountedInPiecesShouldGiveTheCountsOfTheSameFileByName) {
  // Neither the 3 MiB of blanks nor the 0xE9 bytes offer a clean edge, so a piece must go on over
  // several buffers there. The CR LF and the LF after them are the next places where a cut may
  // fall.
  const std::string text = mixedText(std::size_t{3} * 1024 * 1024, 7) +
                           std::string(std::size_t{3} * 1024 * 1024, ' ') + "\r\n" +
                           std::string(std::size_t{2} * 1024 * 1024 + 1, '\xE9') + "\n" +
                           mixedText(std::size_t{2} * 1024 * 1024, 8) + "\n";
  write("tubo.txt", text);
  const ProgramRun byName = count({"tubo.txt"});
  ASSERT_EQ(byName.status, 0) << byName.err;
  const std::string counts = byName.out.substr(0, byName.out.rfind('\t') + 1) + "-\n";
  // In StreamCount, 1 leaves no helper and the reading thread counts each piece itself, 2 gives
  // one helper, and 16 is held to seven.
  for (const char* threads : {"1", "2", "16"}) {
    RunSetup setup = withThreads(threads);
    setup.input = text;
    EXPECT_EQ(count({}, setup).out, counts) << threads << " threads";
  }
}

TEST_F(ContarTest, theReadingShouldBeDecidedByTheFirst64KiBAsADropDecides) {
  std::string text;
  // Each "café " is five characters in six bytes, 180,000 bytes in all, so the stray 0xE9 at the
  // end lies well past the first 64 KiB and cannot change the reading. It adds one character and
  // one word: 150,001 and 30,001. The 90,000 letters expected are three a word.
  for (int i = 0; i < 30000; ++i) text += "café ";
  write("cafe.txt", text + "\xE9");
  // Read as UTF-8: 150,000 characters and the stray byte's U+FFFD.
  EXPECT_EQ(count({"cafe.txt"}).out, "150001\t90000\t0\t30000\t30001\t1\tcafe.txt\n");
  // A saved page: Windows-1252, ending with CR LF.
  write("corto.txt", "a\xF1o\r\n");
  // Byte 0xF1 is ñ in Windows-1252, so the word has three letters; the CR LF at the end adds no
  // character.
  EXPECT_EQ(count({"corto.txt"}).out, "3\t3\t0\t0\t1\t1\tcorto.txt\n");
}

TEST_F(ContarTest, aFullOutputShouldBeToldOnStandardErrorWithStatusOne) {
  write("hola.txt", "Hola mundo\r\n");
  RunSetup full;
  // Linux refuses every write to this device for lack of space. The counting itself goes well, so
  // the status of 1 comes from the output alone.
  full.outputFile = "/dev/full";
  const ProgramRun run = count({"hola.txt"}, full);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tallybird: no se puede escribir en la salida estándar.\n");
}

TEST_F(ContarTest, aNameWithALineBreakShouldBeQuotedAsWcQuotesIt) {
  write("a\nb's", "x");
  // The doubled backslashes are C++ escapes: the program prints \n and \'' as such, and no real
  // line feed inside the name.
  EXPECT_EQ(count({"a\nb's"}).out, "1\t1\t0\t0\t1\t1\t'a'$'\\n''b'\\''s'\n");
}

TEST_F(ContarTest, aFileThatSaysItIsEmptyButNeverEndsShouldBeRefusedSoon) {
  // The kernel gives its size as zero, yet reading it goes on. The limit for files without a size
  // ends it, and a single input without counts prints neither row nor total.
  const ProgramRun run = count({"/proc/self/pagemap"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(
      run.err,
      "tallybird: «/proc/self/pagemap» no dice su tamaño y da más de 64 MiB; no se cuenta.\n");
}

TEST_F(ContarTest, csvShouldStartWithItsHeaderAndQuoteNamesThatNeedIt) {
  write("hola.txt", "Hola mundo\r\n");
  write("a,b", "1 2");
  const ProgramRun run = count({"--formato=csv", "hola.txt", "a,b", "falta"});
  EXPECT_EQ(run.status, 1);
  // A counted row ends in a comma because its error field is empty. The total leaves both format
  // and error empty and sums the two good files: 10 + 3 characters less 1 + 1 spaces give 11.
  EXPECT_EQ(run.out,
            "archivo,formato,caracteres,letras,numeros,espacios,palabras,renglones,"
            "caracteres_sin_espacios,error\n"
            "hola.txt,texto,10,9,0,1,2,1,9,\n"
            "\"a,b\",texto,3,0,2,1,2,1,2,\n"
            "falta,,,,,,,,,no se puede leer\n"
            "total,,13,9,2,2,4,2,11,\n");
}

}  // namespace
}  // namespace tallybird::contar
