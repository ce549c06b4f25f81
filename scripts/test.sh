#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Tallybird with the default preset and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
