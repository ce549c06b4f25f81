#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The format gate: every tracked C++ source is as the repository's .clang-format writes it.
# Prints what clang-format would change and exits 1 when a file is not.
set -uo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.inc')
if clang-format --dry-run -Werror "${sources[@]}"; then
  echo "check-format: ${#sources[@]} files formatted"
else
  echo "check-format: run clang-format -i on the files above"
  exit 1
fi
