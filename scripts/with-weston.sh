#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command as a Wayland client of weston, whose own window lies on an X server without a
# screen: keys sent with xdotool to that X server reach the command through weston, as a
# user's keys do. The command finds the X server in DISPLAY. Usage: with-weston.sh COMMAND...
set -euo pipefail
if [[ "${TALLYBIRD_IN_XVFB:-}" != 1 ]]; then
  exec env TALLYBIRD_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
cleanup() {
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
# weston's own default shell, its close animation included; no screen saver during the run
printf '[core]\nidle-time=0\n[shell]\nlocking=false\n' >"$runtime/weston.ini"
weston --config="$runtime/weston.ini" --backend=x11-backend.so --use-pixman --socket=tallybird \
  --width=1024 --height=768 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 200); do
  [[ -S "$runtime/tallybird" ]] && break
  sleep 0.05
done
[[ -S "$runtime/tallybird" ]] || { cat "$runtime/weston.log"; exit 1; }
WAYLAND_DISPLAY=tallybird QT_QPA_PLATFORM=wayland "$@"
