#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzz preset and runs every fuzz target for a fixed time, each from its seed corpus
# in fuzz/corpus/<target>/ (read only) and its own working corpus in build/fuzz/corpus/.
# Fails when any target finds something: a broken property, a crash or a sanitizer report. The
# input that did it is written to build/fuzz/findings/; replay it with
#   build/fuzz/fuzz/<target> build/fuzz/findings/<target>-crash-...
# Usage: scripts/fuzz.sh [seconds per target, default 30]
set -uo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
max_len=20000  # bytes: enough for a full page of 10,000 characters
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz || exit 1

status=0
for seeds in fuzz/corpus/*/; do
  target="$(basename "$seeds")"
  work="build/fuzz/corpus/$target"
  mkdir -p "$work" build/fuzz/findings
  echo "fuzz: $target for ${seconds} s"
  log="build/fuzz/$target.log"
  if "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" \
      -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$target-" \
      "$work" "$seeds" >"$log" 2>&1; then
    echo "fuzz: $target found nothing in $(grep -o 'number_of_executed_units: [0-9]*' "$log" |
      grep -o '[0-9]*$') executions"
  else
    tail -n 40 "$log"
    echo "fuzz: $target FOUND A FAULT (log in $log)"
    status=1
  fi
done
exit "$status"
