#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the X11 keystroke benchmark as a user meets it: on Xvfb with the openbox window manager,
# first with accessibility off, then on, with an AT-SPI bus and a listener that takes every
# event as a screen reader would (and counts them). Needs xvfb, openbox, dbus, at-spi2-core
# and python3-pyatspi besides the release build.
#   bench/run_keystroke_x11.sh [display number] [benchmark options...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bench="${TALLYBIRD_BENCH:-$here/../build/release/bench/tallybird_keystroke_x11_bench}"

if [[ "${1:-}" == --inside-bus ]]; then
  shift
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  sleep 1
  /usr/bin/python3 "$here/atspi_listener.py" &
  listener=$!
  sleep 1
  status=0
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" "$@" || status=$?
  kill "$listener"
  wait "$listener" || true
  kill "$launcher"
  exit "$status"
fi

display=":${1:-99}"
shift || true
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp &
xvfb=$!
# The window manager goes first, so that it does not see its server go away under it.
trap 'kill "$openbox" 2>/dev/null; wait "$openbox"; kill "$xvfb" 2>/dev/null' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox &
openbox=$!
sleep 1

echo "== accessibility off"
"$bench" "$@"
echo "== accessibility on"
dbus-run-session -- "$0" --inside-bus "$@"
