// SPDX-License-Identifier: MIT
#include "contar/report.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "contar/say.h"
#include "contar/texts.h"
#include "core/count_kinds.h"
#include "core/utf8.h"

namespace tallybird::contar {
namespace {

// Turns the result of each input into text for standard output and messages for standard error.
// The constructor writes what opens the format, add() writes a row or object and sums the counts,
// and finish() closes the output with the total, so they must run in that order. All of the output
// goes through write(), which gathers it in out_ and hands it to stdio in blocks. A failed write
// stays set in writeFailed_ and comes back as the result of finish().
constexpr std::size_t kFlushAt = std::size_t{64} * 1024;  // bytes of output kept before writing

// The names of the counts in the csv header and the json keys, in CountKind order.
constexpr auto kCountKeys = std::to_array<std::string_view>(
    {"caracteres", "letras", "numeros", "espacios", "palabras", "renglones"});
// jsonCounts() finds each key by its kind's number, so a kind added without a key must stop the
// build. The order of the keys is not checked here.
static_assert(kCountKeys.size() == kCountKinds);
constexpr std::string_view kWithoutSpacesKey = "caracteres_sin_espacios";

// The subtraction is unsigned, so it needs no more spaces than characters. It serves the total as
// well as one input: 33 characters with 4 spaces give 29.
std::uint64_t withoutSpaces(const TallyCounts& c) {
  return c[static_cast<int>(CountKind::Characters)] - c[static_cast<int>(CountKind::Spaces)];
}

const char* problemText(Problem problem) {
  switch (problem) {
    case Problem::NotAFile:
      return texts::kNotAFile;
    case Problem::TooLarge:
      return texts::kTooLarge;
    default:
      return texts::kUnreadable;
  }
}

const char* problemShortText(Problem problem) {
  switch (problem) {
    case Problem::NotAFile:
      return texts::kNotAFileShort;
    case Problem::TooLarge:
      return texts::kTooLargeShort;
    default:
      return texts::kUnreadableShort;
  }
}

// A csv field: quoted, with its quotes doubled, when it holds a comma, a quote or a line end.
std::string csvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  // The name a"b comes out as "a""b", and a,b as "a,b".
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

// A json string; bytes that are not UTF-8 become U+FFFD.
std::string jsonString(std::string_view text) {
  std::string s = "\"";
  while (!text.empty()) {
    const utf8::Sequence seq = utf8::readSequence(text);
    if (seq.kind != utf8::Sequence::Kind::Valid) {
      s += "\xEF\xBF\xBD";
      // Drops a single byte, so that a valid sequence right after a stray byte is still read.
      text.remove_prefix(1);
      continue;
    }
    const char c = text[0];
    if (c == '"' || c == '\\') {
      s += '\\';
      s += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      std::array<char, 8> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\u%04x", static_cast<unsigned>(c));
      s += escaped.data();
    } else {
      s.append(text.substr(0, seq.length));
    }
    text.remove_prefix(seq.length);
  }
  return s + '"';
}

// Each member brings its own comma and blank in front, to follow one already written. finish()
// cuts those two characters off where the counts come first.
std::string jsonCounts(const TallyCounts& counts) {
  std::string s;
  for (int k = 0; k < kCountKinds; ++k) {
    s += ", \"" + std::string(kCountKeys[k]) + "\": " + std::to_string(counts[k]);
  }
  return s + ", \"" + std::string(kWithoutSpacesKey) +
         "\": " + std::to_string(withoutSpaces(counts));
}

std::string csvCounts(const TallyCounts& counts) {
  std::string s;
  for (const std::uint64_t count : counts) s += ',' + std::to_string(count);
  return s + ',' + std::to_string(withoutSpaces(counts));
}

std::string tsvRow(const TallyCounts& counts, std::string_view name) {
  std::string row;
  for (const std::uint64_t count : counts) row += std::to_string(count) + '\t';
  return row.append(name) + '\n';
}

}  // namespace

// Plain bytes go in runs between single quotes; a control byte closes the run and stands alone as
// $'...'. For a, line feed, b's: the run 'a' is closed, $'\n' follows, then a new run opens with
// b, the quote becomes '\'' and s ends it. A name with a tab but no line feed comes back
// unchanged.
std::string shownName(std::string_view name) {
  if (name.find('\n') == std::string_view::npos) return std::string(name);
  std::string shown;
  bool quoted = false;
  for (const char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      if (quoted) shown += '\'';
      quoted = false;
      std::array<char, 8> escaped{};
      if (c == '\n') {
        shown += "$'\\n'";
      } else if (c == '\t') {
        shown += "$'\\t'";
      } else if (c == '\r') {
        shown += "$'\\r'";
      } else {
        // Three octal digits, as $'\033' for byte 0x1B: seven characters and the ending null,
        // which fill the array exactly.
        std::snprintf(escaped.data(), escaped.size(), "$'\\%03o'", static_cast<unsigned>(b));
        shown += escaped.data();
      }
      continue;
    }
    if (!quoted) shown += '\'';
    quoted = true;
    if (c == '\'') {
      shown += "'\\''";
    } else {
      shown += c;
    }
  }
  if (quoted) shown += '\'';
  return shown;
}

Report::Report(Format format, std::size_t files) : format_(format), files_(files) {
  if (format_ == Format::Csv) {
    std::string header = "archivo,formato";
    for (const std::string_view key : kCountKeys) header.append(",").append(key);
    write(header.append(",").append(kWithoutSpacesKey).append(",error\n"));
  } else if (format_ == Format::Json) {
    write("{\"archivos\": [");
  }
}

void Report::add(std::string_view name, const InputResult& result) {
  const bool counted = result.problem == Problem::None;
  const bool document = result.problem == Problem::Document;
  // A document says itself why it cannot be read.
  const std::string_view problem =
      document ? std::string_view(result.error) : problemShortText(result.problem);
  if (!counted) {
    anyProblem_ = true;
    std::string said =
        say(document ? texts::kUnreadableDocument : problemText(result.problem), shownName(name));
    if (document) said.replace(said.find("%2"), 2, result.error);
    std::fputs(said.c_str(), stderr);
  } else {
    // An input with a problem adds nothing to the total.
    for (int k = 0; k < kCountKinds; ++k) total_[k] += result.counts[k];
  }
  const std::string_view format = counted || document ? result.format : std::string_view();
  switch (format_) {
    case Format::Tsv:
      // A tsv row has no column for an error, so an input without counts appears on standard error
      // alone.
      if (counted) write(tsvRow(result.counts, shownName(name)));
      break;
    case Format::Csv:
      // Both kinds of row have ten fields. Without counts, kCountKinds + 1 commas stand for the
      // seven empty numbers and one more leads to the error: falta, an empty format, then eight
      // commas and the text.
      write(csvField(name) + ',' + std::string(format) +
            (counted ? csvCounts(result.counts) + ',' : std::string(kCountKinds + 1, ',') + ',') +
            (counted ? std::string() : csvField(problem)) + '\n');
      break;
    case Format::Json: {
      // added_ also counts inputs with a problem, since they get an object too and the next one
      // needs its comma.
      std::string object = added_ == 0 ? "\n  {" : ",\n  {";
      object += "\"nombre\": " + jsonString(name);
      if (counted) {
        object += ", \"formato\": " + jsonString(format) + jsonCounts(result.counts);
      } else {
        if (document) object += ", \"formato\": " + jsonString(format);
        object += ", \"error\": " + jsonString(problem);
      }
      write(object + '}');
      break;
    }
  }
  ++added_;
}

bool Report::finish() {
  switch (format_) {
    case Format::Tsv:
      // Decided by the number of inputs given, not of those counted: two names of which one is
      // missing still get a total.
      if (files_ > 1) write(tsvRow(total_, texts::kTotal));
      break;
    case Format::Csv:
      if (files_ > 1) write(std::string(texts::kTotal) + ',' + csvCounts(total_) + ",\n");
      break;
    case Format::Json:
      write("\n], \"total\": {" + jsonCounts(total_).substr(2) + "}}\n");
      break;
  }
  if (!out_.empty() && !writeFailed_) {
    writeFailed_ = std::fwrite(out_.data(), 1, out_.size(), stdout) != out_.size();
  }
  out_.clear();
  // fflush() comes first in the condition so that it runs even after a failed write. A short
  // output may fit in stdio's buffer, and then a full device shows up only here.
  writeFailed_ = std::fflush(stdout) != 0 || writeFailed_;
  if (writeFailed_) std::fputs(texts::kWriteFailed, stderr);
  return !writeFailed_;
}

void Report::write(std::string_view text) {
  out_ += text;
  // After a failure nothing more is sent to standard output.
  if (out_.size() < kFlushAt || writeFailed_) return;
  writeFailed_ = std::fwrite(out_.data(), 1, out_.size(), stdout) != out_.size();
  out_.clear();
}

}  // namespace tallybird::contar
