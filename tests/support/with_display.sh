#!/bin/sh
# Runs a window test program on a private Xvfb server.  The server picks its
# own free display number (-displayfd), so several test programs, or several
# test runs, can start at the same time without racing for a number.
# VORU_TEST_DISPLAY=keep runs on the current $DISPLAY instead;
# VORU_TEST_SCREEN=1600x1000 runs on a screen of that size (default 1920x1080).
set -u
if [ "${VORU_TEST_DISPLAY:-}" = keep ] && [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed (Debian package xvfb)" >&2; exit 1; }
tmp=$(mktemp -d) || exit 1
mkfifo "$tmp/fd"
Xvfb -displayfd 3 -screen 0 "${VORU_TEST_SCREEN:-1920x1080}x24" -nolisten tcp -noreset 3>"$tmp/fd" 2>"$tmp/log" &
xpid=$!
read -r num <"$tmp/fd"
if [ -z "$num" ]; then
  cat "$tmp/log" >&2; kill "$xpid" 2>/dev/null; rm -rf "$tmp"; exit 1
fi
DISPLAY=":$num" "$@"
rc=$?
kill "$xpid" 2>/dev/null
wait "$xpid" 2>/dev/null
rm -rf "$tmp"
exit $rc
