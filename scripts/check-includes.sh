#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the include graph of the source tree:
#  - a library includes only itself and the libraries below it (no include runs upward or
#    sideways): core and the toolkit nothing else, the readers core, editing core and the
#    toolkit, files those and the readers, ui all five, the editor program ui and the toolkit,
#    the terminal counter (contar) the core and the readers' standard C++ sniffer alone; only
#    tests, benchmarks and fuzz targets include the test support;
#  - no test includes another folder's tests (shared test helpers live in test_support/);
#  - within each folder no unit (a header and its source of the same name) uses itself again
#    through the others.
# Prints each fault and exits 1 when there is one.
set -uo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [core]="core"
  [toolkit]="toolkit"
  [editing]="core toolkit editing"
  [readers]="core readers"
  [files]="core toolkit readers files"
  [ui]="core toolkit readers editing files ui"
  [main.cpp]="ui toolkit"
  [contar]="core readers contar"
)
libraries=" core toolkit readers editing files ui contar test_support bench fuzz "

faults=0
fault() {
  echo "check-includes: $*"
  faults=1
}

# The quoted includes of `file`, one a line.
includes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"; }

mapfile -t sources < <(git ls-files '*.cpp' '*.h')

for file in "${sources[@]}"; do
  top="${file%%/*}"
  in_tests=false
  [[ "$file" == */tests/* ]] && in_tests=true
  while read -r included; do
    [[ -z "$included" ]] && continue
    target="${included%%/*}"
    [[ "$included" != */* ]] && continue  # beside the file, in its own folder
    [[ "$libraries" == *" $target "* ]] || continue
    if [[ "$included" == */tests/* && "$included" != "${file%/tests/*}/tests/"* ]]; then
      fault "$file includes $included, a test of another folder"
    fi
    $in_tests && continue
    if [[ "$target" == test_support ]]; then
      [[ "$top" == test_support || "$top" == bench || "$top" == fuzz ]] ||
        fault "$file includes $included: only tests use the test support"
      continue
    fi
    rules="${allowed[$top]-}"
    [[ -z "$rules" ]] && continue  # bench, fuzz and the test support may use any library
    [[ " $rules " == *" $target "* ]] || fault "$file includes $included: $top may not use $target"
  done < <(includes "$file")
done

# Cycles: the units of each folder, a header and its source as one, ordered by their includes.
mapfile -t folders < <(printf '%s\n' "${sources[@]}" | xargs -n1 dirname | sort -u)
for folder in "${folders[@]}"; do
  edges=""
  for file in "${sources[@]}"; do
    [[ "$(dirname "$file")" == "$folder" ]] || continue
    unit="$(basename "${file%.*}")"
    edges+="$unit $unit"$'\n'
    while read -r included; do
      [[ -z "$included" ]] && continue
      [[ "$included" == */* ]] && [[ "$(dirname "$included")" != "$folder" ]] && continue
      used="$(basename "${included%.*}")"
      [[ "$used" == "$unit" || ! -e "$folder/$(basename "$included")" ]] && continue
      edges+="$unit $used"$'\n'
    done < <(includes "$file")
  done
  if ! loop="$(tsort <<<"$edges" 2>&1 >/dev/null)" || [[ -n "$loop" ]]; then
    fault "a cycle of includes in $folder/: $(grep -v 'input contains a loop' <<<"$loop" |
      sed 's/^tsort: //' | tr '\n' ' ')"
  fi
done

if ((faults == 0)); then echo "check-includes: the include graph holds"; fi
exit "$faults"
