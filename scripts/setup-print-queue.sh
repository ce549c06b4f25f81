#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes a PDF printer the default printer, so the printing tests print through a real CUPS
# scheduler: starts cupsd when it is not running, adds the queue "Tallybird-PDF" (cups-pdf) and
# makes it the default. Its PDFs land in the folder below, which the tests read.
# Needs root (or sudo) and the packages cups, printer-driver-cups-pdf and poppler-utils
# (scripts/install-deps.sh installs them). Safe to run again.
set -euo pipefail

queue=Tallybird-PDF
instance=tallybird                      # cups-pdf reads /etc/cups/cups-pdf-<instance>.conf
out=${TALLYBIRD_PRINT_OUT:-/var/spool/cups-pdf/tallybird}
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "setup-print-queue: needs root or sudo" >&2; exit 1; }
  as_root=(sudo)
fi

for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || { echo "setup-print-queue: $tool missing; run scripts/install-deps.sh" >&2; exit 1; }
done
[[ -f $ppd ]] || { echo "setup-print-queue: $ppd missing (printer-driver-cups-pdf)" >&2; exit 1; }

# Every job of this queue, whoever prints it, goes to one world-readable folder; the job
# number in the name keeps the files apart.
"${as_root[@]}" mkdir -p "$out"
"${as_root[@]}" chmod 1777 "$out"
"${as_root[@]}" tee "/etc/cups/cups-pdf-$instance.conf" >/dev/null <<CONF
Out $out
AnonDirName $out
UserUMask 0022
AnonUMask 0022
CONF

scheduler_up() { lpstat -r 2>/dev/null | grep -q 'is running'; }
if ! scheduler_up; then
  echo "setup-print-queue: starting cupsd"
  "${as_root[@]}" cupsd
  for _ in $(seq 50); do scheduler_up && break; sleep 0.2; done
  scheduler_up || { echo "setup-print-queue: cupsd did not start" >&2; exit 1; }
fi

# pdftocairo keeps the text of the PDF readable (through ghostscript it loses its characters).
# lpadmin warns that printer drivers are deprecated; only that line is dropped, not a failure.
"${as_root[@]}" lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" \
  -o pdftops-renderer-default=pdftocairo 2> >(grep -v -i 'deprecated' >&2)
"${as_root[@]}" lpadmin -d "$queue"
lpstat -d
echo "setup-print-queue: $queue prints to $out"
