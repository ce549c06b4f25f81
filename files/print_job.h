// SPDX-License-Identifier: MIT
// Handing a laid-out print job to the print system, and its answer.
#pragma once

#include <QString>

namespace tallybird::files {

// Sends the job in `file`, titled `title`, to the printer `printer` (a queue, or
// "queue/instance"); false when the printer is stopped or the print system does not create
// the job (a queue that refuses jobs, a printer that is gone).
[[nodiscard]] bool sendJob(const QString& printer, const QString& file, const QString& title);

}  // namespace tallybird::files
