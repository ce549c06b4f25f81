#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Listens on the accessibility bus as a screen reader does, to every object, window and focus
# event, so that applications send them all; on SIGTERM prints how many of each kind came,
# and from which role of object.
import collections
import signal
import sys

import pyatspi

counts = collections.Counter()


def heard(event):
    try:
        role = event.source.getRoleName()
    except Exception:  # the object may be gone already
        role = "?"
    counts[(event.type, role)] += 1


def report(*_):
    for (kind, role), n in sorted(counts.items(), key=lambda item: -item[1]):
        print(f"{n:8d}  {kind}  ({role})", file=sys.stderr)
    pyatspi.Registry.stop()


signal.signal(signal.SIGTERM, report)
pyatspi.Registry.registerEventListener(heard, "object:", "window:", "focus:")
print("listening", file=sys.stderr, flush=True)
pyatspi.Registry.start()
