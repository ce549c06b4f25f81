// SPDX-License-Identifier: MIT
// Writes that fail report it as an error of the write, not by ending the program.
#pragma once

namespace tallybird::files {

// Ignores the signals a write can raise: SIGXFSZ (a file beyond the size limit), which then
// fails with EFBIG, and SIGPIPE (a pipe nobody reads), which then fails with EPIPE. The
// program calls it first, before any window or file is opened.
void ignoreWriteSignals();

}  // namespace tallybird::files
