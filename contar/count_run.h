// SPDX-License-Identifier: MIT
// Counting the inputs of one command line on a pool of threads: the pieces of every regular
// file are counted in parallel and joined in order; streams are read in their turn. Results
// are handed on in the order of the names, each as soon as it and all before it are known.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contar/input.h"
#include "core/text_tally.h"

namespace tallybird::contar {

struct InputResult {
  Problem problem = Problem::None;
  Encoding encoding = Encoding::Utf8;
  TallyCounts counts{};
  std::string_view format;  // the format found, as the outputs name it
  std::string error{};      // why a document has no counts (Problem::Document)
};

// The threads to count on: TALLYBIRD_THREADS when it is set to a number from 1 on, otherwise
// every processor this process may run on.
[[nodiscard]] unsigned countThreads();

// Counts the inputs `names` on `threads` threads (1: all on the calling one) and calls `take`
// for each, in order, on the calling thread. A document is counted by the text its reader
// gives, as its drop reads it.
void countInputs(const std::vector<std::string>& names, const UnitClasses& classes,
                 unsigned threads,
                 const std::function<void(std::size_t index, const InputResult& result)>& take);

}  // namespace tallybird::contar
