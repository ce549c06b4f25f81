#!/usr/bin/env bash
# Installs what is missing, builds Tallybird and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Tallybird needs a graphical desktop: no display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  exit 1
fi
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target tallybird
exec build/default/tallybird
