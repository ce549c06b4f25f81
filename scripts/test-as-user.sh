#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs, as an unprivileged user, the test programs whose error paths root skips (permission
# bits do not stop root: a folder without write permission, a file it may not read or write),
# so that CI, which runs as root, runs every error path. The programs are copied, with the
# program they start, into a folder of their own that the user may read, wherever the clone
# is; the user tbsaver is made when missing. Run as root, after the default build.
#   scripts/test-as-user.sh [build folder]     (build/default unless named)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
user=tbsaver
if ((EUID != 0)); then
  echo "test-as-user: run as root, which makes the user $user and acts as it" >&2
  exit 1
fi
id "$user" >/dev/null 2>&1 || useradd -M -N -s /usr/sbin/nologin "$user"

work=$(mktemp -d /tmp/tallybird-as-user-XXXXXX)
trap 'rm -rf "$work"' EXIT
# The test programs, and save_loop, which save_test starts from beside itself.
for program in files/tests/tallybird_files_tests files/tests/save_test files/tests/save_loop; do
  cp "$build/$program" "$work/"
done
mkdir "$work/home"
chown "$user" "$work/home"
chmod 755 "$work"

status=0
for test in tallybird_files_tests save_test; do
  echo "test-as-user: $test as $user"
  (cd "$work/home" &&
    setpriv --reuid="$user" --regid="$(id -g "$user")" --init-groups \
      env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR=/tmp LC_ALL=C.UTF-8 \
      QT_QPA_PLATFORM=offscreen "$work/$test") || status=1
done
exit "$status"
