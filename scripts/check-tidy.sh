#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The lint gate: clang-tidy with the repository's .clang-tidy over the product's sources (the
# tests, benchmarks, fuzz targets and test support are left out), with the compile commands of
# a build that has been built, build/default unless another is named; its headers are checked
# through them. Four files at a time. Prints each warning and exits 1 when there is one.
#   scripts/check-tidy.sh [build-folder]
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"

if [[ ! -f "$build/compile_commands.json" ]]; then
  echo "check-tidy: no $build/compile_commands.json: build it first (cmake --preset default &&" \
    "cmake --build --preset default)"
  exit 1
fi
# The product's sources the build compiles (generated sources and Qt's moc output excepted).
mapfile -t sources < <(git ls-files '*.cpp' | grep -Ev '(^|/)(tests|bench|fuzz|test_support)/' |
  while read -r file; do
    grep -q "\"file\": \"$PWD/$file\"" "$build/compile_commands.json" && echo "$PWD/$file"
  done)
if run-clang-tidy -p "$build" -j 4 -quiet "${sources[@]}" > "$build/check-tidy.log" 2>&1; then
  echo "check-tidy: ${#sources[@]} files, no warning"
else
  sed 's/\x1b\[[0-9;]*m//g' "$build/check-tidy.log" | grep -E '(warning|error): ' | sort -u
  echo "check-tidy: clang-tidy found the faults above (the whole run: $build/check-tidy.log)"
  exit 1
fi
