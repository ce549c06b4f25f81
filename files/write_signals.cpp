// SPDX-License-Identifier: MIT
#include "files/write_signals.h"

#include <csignal>

namespace tallybird::files {

// Sets process-wide dispositions, so every thread is covered and exec'd programs inherit them.
void ignoreWriteSignals() {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace tallybird::files
