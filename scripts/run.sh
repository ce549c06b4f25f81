#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Tallybird optimised (the release preset) with all that it
# installs, so that `cpack --preset deb` can follow, and starts the editor.
# The tests keep their own debug build (scripts/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Tallybird needs a graphical desktop: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  exit 1
fi
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target tallybird_installed  # all that cpack --preset deb takes
exec build/release/tallybird
