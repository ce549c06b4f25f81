// SPDX-License-Identifier: MIT
#include "contar/options.h"

#include <algorithm>
#include <array>

#include "contar/os_input.h"
#include "contar/say.h"
#include "contar/texts.h"

namespace tallybird::contar {
namespace {

// Parses the counter's command line in two steps. asksToCount only decides whether this run counts
// at all; readCountOptions then turns the same arguments into names and a format, stopping at the
// first error, which it returns as a message. Both stop recognising options at the end marker, so
// a file named like an option can follow it.
constexpr std::string_view kEndOfOptions = "--";
constexpr std::string_view kFormatOption = "--formato";

struct FormatName {
  std::string_view name;
  Format format;
};
constexpr std::array kFormats{FormatName{"tsv", Format::Tsv}, FormatName{"csv", Format::Csv},
                              FormatName{"json", Format::Json}};

// The option names as the editor's parser takes them, with one dash or two.
bool isCountOption(std::string_view argument) {
  return argument == "--contar" || argument == "-contar";
}

}  // namespace

bool asksToCount(const std::vector<std::string_view>& arguments) {
  for (const std::string_view argument : arguments) {
    if (argument == kEndOfOptions) return false;
    if (isCountOption(argument)) return true;
  }
  return false;
}

CountOptions readCountOptions(const std::vector<std::string_view>& arguments) {
  CountOptions options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    // A lone dash is a name, not an option, and after the end marker everything is a name.
    if (optionsEnded || argument == kStandardInput || !argument.starts_with('-')) {
      options.names.emplace_back(argument);
      continue;
    }
    if (argument == kEndOfOptions) {
      optionsEnded = true;
      continue;
    }
    if (isCountOption(argument)) continue;
    if (argument.starts_with(kFormatOption)) {
      // What follows the option's name decides the form: "--formato=csv" leaves "=csv", and
      // "--formato csv" leaves nothing, so the next argument is used.
      std::string_view value = argument.substr(kFormatOption.size());
      if (value.starts_with('=')) {
        value.remove_prefix(1);
      } else if (value.empty() && i + 1 < arguments.size()) {
        // The increment consumes the value, which would otherwise be read again as a file name.
        // Whatever comes next is taken, even another option.
        value = arguments[++i];
      } else {
        // Reached by a longer word such as "--formatox", or by the option standing last without a
        // value.
        options.error = say(texts::kUnknownOption, argument.substr(0, argument.find('=')));
        return options;
      }
      const auto* found = std::find_if(kFormats.begin(), kFormats.end(),
                                       [value](const FormatName& f) { return f.name == value; });
      if (found == kFormats.end()) {
        options.error = say(texts::kBadFormat, value);
        return options;
      }
      options.format = found->format;
      continue;
    }
    options.error = say(texts::kUnknownOption, argument.substr(0, argument.find('=')));
    return options;
  }
  // Without names the standard input is counted, so callers get at least one name unless there is
  // an error.
  if (options.names.empty()) options.names.emplace_back(kStandardInput);
  return options;
}

}  // namespace tallybird::contar
