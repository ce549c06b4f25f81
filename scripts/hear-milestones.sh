#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What Orca says of the target's milestones while the user types in the page. On Xvfb with
# openbox, in a D-Bus session of its own with the readers' bus, Orca writes what it would speak
# into its debug file (speech-dispatcher's dummy module stands in for a voice). The release
# build starts with a target of 10 words and its statistics window opened with F9; xdotool
# types nine words, the tenth, an eleventh, takes two back and types the tenth again. Prints
# the notifications Orca spoke, in order: one at nine words, one at ten, one at ten again.
# Needs orca, speech-dispatcher, xvfb, openbox, xdotool, at-spi2-core and dbus.
#   scripts/hear-milestones.sh [display number]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${TALLYBIRD_PROGRAM:-$here/../build/release/tallybird}"

if [[ "${1:-}" == --inside-bus ]]; then
  work="$2"
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$XDG_CONFIG_HOME/Tallybird" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  printf '[target]\ncount=10\nkind=words\nscope=page\n' >"$XDG_CONFIG_HOME/Tallybird/Tallybird.conf"
  { cat /etc/speech-dispatcher/speechd.conf
    printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'; } \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
  sleep 1
  orca -d braille -d main-window -d splash-window --debug-file="$work/orca.log" >/dev/null 2>&1 &
  orca=$!
  sleep 4
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >/dev/null 2>&1 &
  app=$!
  sleep 10  # for Orca to take the program in (its debug file is written late: no use waiting on it)
  xdotool key F9
  sleep 2
  for word in uno dos tres cuatro cinco seis siete ocho nueve diez once; do
    xdotool type --delay 30 "$word "
    sleep 1
  done
  for _ in $(seq 10); do xdotool key BackSpace; sleep 0.1; done  # back to nine words
  sleep 1
  xdotool type --delay 30 "diez "
  # Orca writes its debug file behind what it does: wait for the last notification, or a while.
  for _ in $(seq 200); do
    [[ "$(grep -ac "SPEECH OUTPUT: 'notification Objetivo" "$work/orca.log")" -ge 2 ]] && break
    sleep 0.1
  done
  kill "$app"
  sleep 1
  kill -9 "$orca"  # Orca does not end on SIGTERM while it speaks
  for pid in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
    if [[ -f "$pid" ]]; then kill "$(cat "$pid")" 2>/dev/null || true; fi
  done
  kill "$launcher" 2>/dev/null || true
  grep -ao "SPEECH OUTPUT: 'notification[^']*'" "$work/orca.log" || true
  exit 0
fi

display=":${1:-98}"
work="$(mktemp -d)"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp &
xvfb=$!
trap 'kill "$openbox" 2>/dev/null; wait "$openbox"; kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox &
openbox=$!
sleep 1
dbus-run-session -- "$0" --inside-bus "$work"
