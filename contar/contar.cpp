// SPDX-License-Identifier: MIT
#include "contar/contar.h"

#include <cstdio>

#include "contar/count_run.h"
#include "contar/editor.h"
#include "contar/report.h"
#include "contar/say.h"
#include "contar/texts.h"
#include "core/plain_locale.h"

namespace tallybird::contar {
namespace {

// Runs one count from arguments to exit status. A wrong command line ends the run before any input
// is opened; otherwise each result goes into the report in the order of the names, and finish
// closes it.
constexpr int kFailure = 1;  // exit status

}  // namespace

int runCount(const std::vector<std::string_view>& arguments) {
  const CountOptions options = readCountOptions(arguments);
  if (!options.error.empty()) {
    std::fputs(options.error.c_str(), stderr);
    return kFailure;
  }
  static const PlainTextLocale locale;
  Report report(options.format, options.names.size());
  countInputs(options.names, locale.unitClasses(), countThreads(),
              [&](std::size_t index, const InputResult& result) {
                report.add(options.names[index], result);
              });
  // Finished before the status is worked out, so one input's problem does not suppress the report
  // of the others.
  const bool written = report.finish();
  return written && !report.anyProblem() ? 0 : kFailure;
}

int editorMissing() {
  std::fputs(say(texts::kNoEditor, editorPath()).c_str(), stderr);
  return kFailure;
}

}  // namespace tallybird::contar
