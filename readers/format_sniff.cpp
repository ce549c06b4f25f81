// SPDX-License-Identifier: MIT
#include "readers/format_sniff.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace tallybird::readers {
namespace {

// In the order of Format.
constexpr std::array<std::string_view, 12> kNames{
    "texto", "zip", "docx", "odt",      "epub", "fodt",
    "ole",   "pdf", "html", "markdown", "srt",  "webvtt",
};
// formatName() indexes kNames by the enum's value, so a format added up to WebVtt stops the build
// until the array grows too. Two names in swapped places would still compile.
static_assert(kNames.size() == static_cast<std::size_t>(Format::WebVtt) + 1,
              "every format has its name");

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kZipLocalHeader = "PK\x03\x04";
constexpr std::string_view kCompoundFileMagic = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr std::size_t kZipNameLengthAt = 26;  // bytes into a local header
constexpr std::size_t kZipExtraLengthAt = 28;
constexpr std::size_t kZipHeaderSize = 30;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string_view withoutByteOrderMark(std::string_view s) {
  if (s.starts_with(kUtf8ByteOrderMark)) s.remove_prefix(kUtf8ByteOrderMark.size());
  return s;
}

std::string_view trimmedStart(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  return s;
}

// The size check comes first because std::equal reads as many characters of `s` as `prefix` has.
// std::tolower needs the casts, since a negative char is outside its range.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

// The folder part goes first, so a dot in it does not count: "a.b/notes" has no extension, while
// "x/page.tar.HTML" gives ".HTML". With equal sizes the prefix test compares the whole extension.
bool hasExtension(std::string_view name, std::initializer_list<std::string_view> extensions) {
  const std::size_t slash = name.find_last_of('/');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = name.substr(dot);
  return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view e) {
    return extension.size() == e.size() && startsWithNoCase(extension, e);
  });
}

unsigned littleEndian16(std::string_view s, std::size_t at) {
  return static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8);
}

// OpenDocument and EPUB packages start with an entry "mimetype", stored, that names their kind.
Format sniffZip(std::string_view head) {
  // Both length fields lie within these 30 bytes, so past this check they can be read without
  // going beyond `head`.
  if (head.size() < kZipHeaderSize) return Format::Zip;
  const std::size_t nameLength = littleEndian16(head, kZipNameLengthAt);
  const std::size_t extraLength = littleEndian16(head, kZipExtraLengthAt);
  if (head.substr(kZipHeaderSize, nameLength) != "mimetype") return Format::Zip;
  // The entry's data follows the header, the name and the extra field: at byte 38 for "mimetype"
  // with no extra field. The lengths come from the file and may point past `head`, where substr
  // would throw, hence the min.
  const std::string_view content =
      head.substr(std::min(head.size(), kZipHeaderSize + nameLength + extraLength));
  if (content.starts_with("application/epub+zip")) return Format::Epub;
  if (content.starts_with("application/vnd.oasis.opendocument.text")) return Format::Odt;
  return Format::Zip;
}

// The first line of `s` and what follows it.
std::pair<std::string_view, std::string_view> firstLine(std::string_view s) {
  // With no line end, find_first_of gives npos, the largest size_t, which the min turns into the
  // whole of `s`.
  const std::size_t end = std::min(s.find_first_of("\r\n"), s.size());
  std::string_view rest = s.substr(end);
  // CR LF goes as one line end; otherwise the rest would start with an empty line and isSubRip()
  // would miss the timing after a cue number.
  if (rest.starts_with("\r\n")) {
    rest.remove_prefix(2);
  } else if (!rest.empty()) {
    rest.remove_prefix(1);
  }
  return {s.substr(0, end), rest};
}

bool isSubRipTiming(std::string_view line) {
  // 00:00:01,000 --> 00:00:04,000, with hours of any width
  const std::size_t arrow = line.find("-->");
  if (arrow == std::string_view::npos) return false;
  const std::string_view start = trimmedStart(line.substr(0, arrow));
  // "00:00:01,000" is 12 characters. The blank before the arrow counts too, so "0:00:01,000 " just
  // passes, while "00:01,000 ", with no hours, has 10 and fails.
  return start.size() >= 12 && std::isdigit(static_cast<unsigned char>(start.front())) &&
         start.find(':') != std::string_view::npos &&
         start.find_first_of(",.") != std::string_view::npos;
}

bool isSubRip(std::string_view text) {
  auto [line, rest] = firstLine(trimmedStart(text));
  // A first line of digits and spaces is taken as the cue's number, and the timing is then sought
  // on the next line. Without a number, the first line itself must be the timing.
  if (!line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == ' ';
      })) {
    line = firstLine(rest).first;
  }
  return isSubRipTiming(line);
}

bool isWebVtt(std::string_view text) {
  if (!text.starts_with("WEBVTT")) return false;
  // The signature must stand alone, so "WEBVTTX" is refused. The size test comes first because
  // text[6] exists only in a longer text.
  return text.size() == 6 || text[6] == ' ' || text[6] == '\t' || text[6] == '\r' ||
         text[6] == '\n';
}

bool isHtml(std::string_view text) {
  text = trimmedStart(text);
  while (text.starts_with("<!--")) {
    const std::size_t end = text.find("-->");
    // A comment still open at the end of the sniffed bytes leaves the root unseen, so the content
    // does not count as HTML and the file's name decides.
    if (end == std::string_view::npos) return false;
    text = trimmedStart(text.substr(end + 3));
  }
  return startsWithNoCase(text, "<!doctype html") || startsWithNoCase(text, "<html");
}

bool isFlatOpenDocumentText(std::string_view text) {
  return trimmedStart(text).starts_with("<?xml") &&
         text.find("<office:document") != std::string_view::npos &&
         text.find("\"application/vnd.oasis.opendocument.text\"") != std::string_view::npos;
}

}  // namespace

// The order matters: the zip and compound file signatures are compared with the raw bytes, the
// text formats after any byte order mark is dropped, and the name counts only when no content
// matched. A PDF named "a.html" is thus still Pdf.
Format sniffFormat(std::string_view head, std::string_view name) {
  head = head.substr(0, kSniffBytes);
  if (head.starts_with(kZipLocalHeader)) return sniffZip(head);
  if (head.starts_with(kCompoundFileMagic)) return Format::Compound;
  const std::string_view text = withoutByteOrderMark(head);
  if (trimmedStart(text).starts_with("%PDF-")) return Format::Pdf;
  if (isWebVtt(text)) return Format::WebVtt;
  if (isFlatOpenDocumentText(text)) return Format::Fodt;
  if (isHtml(text)) return Format::Html;
  if (isSubRip(text)) return Format::SubRip;
  if (hasExtension(name, {".html", ".htm", ".xhtml"})) return Format::Html;
  if (hasExtension(name, {".md", ".markdown", ".mkd", ".mdown"})) return Format::Markdown;
  return Format::Text;
}

// The index is not checked, so `format` must be one of the enumerators. Each name views a whole
// literal, so its data() ends with a NUL, which tallybird_read_document() relies on.
std::string_view formatName(Format format) { return kNames[static_cast<std::size_t>(format)]; }

}  // namespace tallybird::readers
