// SPDX-License-Identifier: MIT
#include <cups/cups.h>

#include <QFile>
#include <QStringList>
#include <memory>

#include "files/print_job.h"

namespace tallybird::files {
namespace {

struct FreeDest {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

}  // namespace

bool sendJob(const QString& printer, const QString& file, const QString& title) {
  const QStringList parts = printer.split(QLatin1Char('/'));
  const QByteArray queue = parts.value(0).toLocal8Bit();
  const QByteArray instance = parts.value(1).toLocal8Bit();
  const std::unique_ptr<cups_dest_t, FreeDest> dest(cupsGetNamedDest(
      CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData()));
  if (!dest) return false;
  // A stopped printer would take the job and hold it, and the user would wait for nothing.
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  if (state != nullptr && QByteArray(state).toInt() == IPP_PSTATE_STOPPED) return false;
  // The destination's options carry the user's defaults for it, as lp passes them.
  return cupsPrintFile(queue.constData(), QFile::encodeName(file).constData(),
                       title.toLocal8Bit().constData(), dest->num_options, dest->options) != 0;
}

}  // namespace tallybird::files
