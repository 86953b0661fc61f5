#!/bin/sh
# Runs the tests again and again under CPU load, to find those that fail only
# now and then: a wait for a fixed time, a race with a child program, a window
# not yet drawn, a folder shared by two runs.
#
#   tests/support/repeat_under_load.sh COUNT LOAD [CTEST_REGEX]
#
# COUNT rounds one after another; in each, ctest runs every test whose name
# matches CTEST_REGEX (default: every test but the data checks, which start
# no program and no window), VORU_REPEAT_JOBS (4) of them side by side, while
# LOAD busy loops keep the processors busy.  Each round's output is kept in
# VORU_REPEAT_LOGS (a fresh folder under /tmp); the summary names every test
# that failed, with its count.  Exits non-zero when any run failed.
# BUILD_DIR names the build tree (build).
set -u
if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 COUNT LOAD [CTEST_REGEX]" >&2
  exit 2
fi
count=$1
load=$2
regex=${3:-}
case "$count$load" in
  *[!0-9]*) echo "COUNT and LOAD are whole numbers" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/../.." || exit 1
build=${BUILD_DIR:-build}
jobs=${VORU_REPEAT_JOBS:-4}
logs=${VORU_REPEAT_LOGS:-$(mktemp -d /tmp/voru-repeat-XXXXXX)}
mkdir -p "$logs" || exit 1
if [ -n "$regex" ]; then
  select="-R $regex"
else
  select="-E ^data_"
fi

# The busy loops are this script's own children, ended by their ids.
loaders=""
stop_load() {
  for pid in $loaders; do kill "$pid" 2>/dev/null; done
  loaders=""
}
trap stop_load EXIT
trap 'stop_load; exit 130' INT TERM
i=0
while [ "$i" -lt "$load" ]; do
  yes >/dev/null &
  loaders="$loaders $!"
  i=$((i + 1))
done

echo "$count rounds, $load busy loops, $jobs tests side by side; logs in $logs"
round=1
while [ "$round" -le "$count" ]; do
  log="$logs/round-$round.log"
  # shellcheck disable=SC2086 # the selection is two words
  ctest --test-dir "$build" -j"$jobs" --output-on-failure $select >"$log" 2>&1
  failed=$(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*\*\*\*.*/\1/p' "$log" | tr '\n' ' ')
  ran=$(sed -n 's/.*tests passed, [0-9]* tests failed out of \([0-9]*\).*/\1/p' "$log")
  echo "round $round: ${ran:-0} tests, failed: ${failed:-none}"
  for name in $failed; do echo "$name" >>"$logs/failures"; done
  round=$((round + 1))
done
stop_load

runs=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' "$logs"/round-*.log | awk '{s += $1} END {print s + 0}')
fails=0
if [ -s "$logs/failures" ]; then
  echo "failed runs, by test:"
  sort "$logs/failures" | uniq -c
  fails=$(wc -l <"$logs/failures")
fi
echo "$((runs - fails)) passed, $fails failed"
[ "$fails" -eq 0 ]
