// SPDX-License-Identifier: MIT
// What the terminal counter prints: a row of counts a file in tsv (the default, as wc prints),
// csv (with a header row) or json (one object), and the total.
#pragma once

#include <string>
#include <string_view>

#include "contar/count_run.h"
#include "contar/options.h"

namespace tallybird::contar {

// Writes the report of one run, a file at a time, to standard output, and its errors to
// standard error.
class Report {
 public:
  Report(Format format, std::size_t files);

  // Adds the input `name` with its result; an input without counts is named on standard
  // error.
  void add(std::string_view name, const InputResult& result);
  // Ends the report with the total; false when standard output did not take all of it, which
  // standard error is then told.
  [[nodiscard]] bool finish();
  // Whether some input had no counts.
  [[nodiscard]] bool anyProblem() const { return anyProblem_; }

 private:
  void write(std::string_view text);

  Format format_;
  std::size_t files_;
  std::size_t added_ = 0;
  TallyCounts total_{};
  std::string out_;  // what is not written yet
  bool anyProblem_ = false;
  bool writeFailed_ = false;
};

// A name as the tsv output shows it: as it is, unless it holds a line break; then quoted as
// a shell reads it back, as wc does ('a'$'\n''b').
[[nodiscard]] std::string shownName(std::string_view name);

}  // namespace tallybird::contar
