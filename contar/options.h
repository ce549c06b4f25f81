// SPDX-License-Identifier: MIT
// The command line of the terminal counter: `tallybird --contar [--formato=F] [archivo...]`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallybird::contar {

enum class Format { Tsv, Csv, Json };

struct CountOptions {
  Format format = Format::Tsv;
  std::vector<std::string> names;  // in the order given; "-" is the standard input
  std::string error;               // what is wrong with the command line; empty when nothing
};

// Whether `arguments` (the program's name left out) ask for counting: one of them, before a
// "--", is --contar.
[[nodiscard]] bool asksToCount(const std::vector<std::string_view>& arguments);

// Reads the arguments of a command line that asks for counting. With no name, the standard
// input is counted.
[[nodiscard]] CountOptions readCountOptions(const std::vector<std::string_view>& arguments);

}  // namespace tallybird::contar
