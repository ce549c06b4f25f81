#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on an X server of its own with the bus screen readers listen on (AT-SPI), in a
# D-Bus session of its own that ends with it. Usage: with-reader-bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" || "${TALLYBIRD_READER_BUS:-}" != 1 ]]; then
  exec env TALLYBIRD_READER_BUS=1 dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
# The program asks for the readers' bus once, as it starts: wait until the launcher answers.
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.05
done
xvfb-run -a "$@"
