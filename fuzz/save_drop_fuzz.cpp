// SPDX-License-Identifier: MIT
// A page saved through the save's own write and dropped back through the drop's own read, on
// any text of up to a page and any number of characters the drop keeps:
//  - the file holds the text in Windows-1252, then CR LF, as an encoder of its own (glibc's
//    iconv, with the five bytes Windows-1252 leaves unassigned kept as the controls of the same
//    number) gives it: each character the code page lacks as "?", a surrogate pair as one;
//  - unless the page begins as a document does, whose reader the drop then takes, the drop
//    gives the start, as long as it keeps, of the text as the code page holds it, with
//    every line end (CR LF, CR or LF) as CR LF and the file's last one gone. Windows-1252 text
//    whose bytes are valid UTF-8 is ambiguous (a UTF-8 sequence written as Windows-1252
//    characters, such as "Ã©"), and so is text whose bytes start with the UTF-8 byte order
//    mark ("ï»¿"): the encoding rule may read it as UTF-8, and the drop may then give the start
//    of that reading instead.
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <iconv.h>
#include <stdlib.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <string_view>

#include "core/editor_state.h"
#include "files/drop.h"
#include "files/os_file.h"
#include "files/page_file.h"
#include "fuzz/drop_reference.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_text.h"
#include "readers/format_sniff.h"

namespace {

using namespace tallybird::fuzzing;

constexpr std::size_t kMostKept = 3 * tallybird::kPageLimit;  // characters
constexpr std::array<char32_t, 5> kUnassigned = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

// The Windows-1252 byte of the character `c`, or '?' when the code page lacks it, by iconv.
char windows1252(char32_t c) {
  static const iconv_t toCp1252 = ::iconv_open("WINDOWS-1252", "UTF-32LE");
  for (char32_t kept : kUnassigned) {
    if (c == kept) return static_cast<char>(c);
  }
  char in[4] = {static_cast<char>(c), static_cast<char>(c >> 8), static_cast<char>(c >> 16),
                static_cast<char>(c >> 24)};
  char out = '?';
  char* inAt = in;
  char* outAt = &out;
  std::size_t inLeft = sizeof in;
  std::size_t outLeft = 1;
  ::iconv(toCp1252, nullptr, nullptr, nullptr, nullptr);
  if (::iconv(toCp1252, &inAt, &inLeft, &outAt, &outLeft) == static_cast<std::size_t>(-1)) {
    return '?';
  }
  return out;
}

// The characters of `text`: a surrogate pair as the one beyond U+FFFF it stands for.
std::u32string charactersOf(std::u16string_view text) {
  std::u32string chars;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      chars += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
    } else {
      chars += unit;
    }
  }
  return chars;
}

// One Windows-1252 byte a character.
std::string referenceEncoding(const std::u32string& chars) {
  std::string bytes;
  for (char32_t c : chars) bytes += windows1252(c);
  return bytes;
}

// The characters as the code page holds them, from their bytes: each it lacks as "?".
std::u16string asTheCodePageHoldsIt(const std::u32string& chars, std::string_view bytes) {
  std::u16string held;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    held += bytes[i] == '?' ? u'?' : static_cast<char16_t>(chars[i]);
  }
  return held;
}

// A folder of its own for the saved page, in memory where the system has such a folder.
class PageFolder {
 public:
  PageFolder() {
    std::string base = QFile::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    path_ = base + "/tallybird-save-drop-XXXXXX";
    require(::mkdtemp(path_.data()) != nullptr, "no folder for the saved page");
    fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  int fd() const { return fd_; }
  QString file(const char* name) const { return QString::fromStdString(path_ + "/" + name); }

 private:
  std::string path_;
  int fd_ = -1;
};

std::u16string startOf(const std::u16string& text, std::size_t keep) {
  return text.substr(0, std::min(keep, text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const PageFolder folder;
  FuzzedDataProvider input(data, size);
  const std::size_t keep = input.ConsumeIntegralInRange<std::size_t>(0, kMostKept);
  const std::string rest = input.ConsumeRemainingBytesAsString();
  const std::u16string page = textFromBytes(reinterpret_cast<const std::uint8_t*>(rest.data()),
                                            rest.size(), tallybird::kPageLimit);

  require(tallybird::files::replaceWithFile(folder.fd(), "Pagina.txt",
                                            tallybird::files::pageFileBytes(page)),
          "the page could not be saved");
  QFile saved(folder.file("Pagina.txt"));
  require(saved.open(QIODevice::ReadOnly), "the saved page cannot be read");
  const QByteArray bytes = saved.readAll();
  const std::u32string chars = charactersOf(page);
  const std::string encoded = referenceEncoding(chars);
  const std::string expected = encoded + "\r\n";
  require(bytes == QByteArray::fromStdString(expected),
          "the saved file is not the page in Windows-1252 then CR LF");

  // A page that begins as a document does (a zip's or a PDF's first bytes, a subtitle's first
  // cue) is read back as that document, by its reader: not what this target holds to.
  const std::string_view head =
      std::string_view(expected).substr(0, tallybird::readers::kSniffBytes);
  if (tallybird::readers::isDocument(tallybird::readers::sniffFormat(head, "Pagina.txt"))) return 0;
  const std::optional<std::u16string> back =
      tallybird::files::readDroppedFiles({folder.file("Pagina.txt")}, keep);
  require(back.has_value(), "the saved page cannot be dropped");
  if (*back == startOf(withLineEnds(asTheCodePageHoldsIt(chars, encoded) + u"\r\n"), keep))
    return 0;
  const bool multiByte =
      std::any_of(expected.begin(), expected.end(), [](char b) { return b & 0x80; });
  const bool ambiguous =
      expected.starts_with(kByteOrderMark) || (multiByte && bytesView(expected).isValidUtf8());
  const std::u16string utf8 = charsOfWhole(expected, tallybird::files::Encoding::Utf8);
  require(ambiguous && *back == startOf(withLineEnds(utf8), keep),
          "a saved page dropped back is not the start of the text as the code page holds it");
  return 0;
}
