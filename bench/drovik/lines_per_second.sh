#!/usr/bin/env bash
# Executed lines per second of drovik.exe under Wine: a script loops over
# internal commands (a label line with ++ctr and an if that jumps back)
# and ends with end, which closes the program. The time of a script that
# only ends is taken off, so start-up and shut-down do not count.
#
#   bench/drovik/lines_per_second.sh [ITERATIONS]    (default 5000, at most 32766)
#
# With SHOT=FILE.png it then runs the same loop without the end line, waits
# for the run to end and saves a screenshot of the screen as the run left it.
# Needs the Win32 tree (./demo.sh or ./test.sh builds it). Reports only.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
ITERATIONS=${1:-5000}
export ROOT BUILD ITERATIONS

if [ "${2:-}" != "--on-display" ] && [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$ITERATIONS" --on-display
fi

. "$ROOT/scripts/setup.sh"
EXE="$BUILD/win32/bin/drovik.exe"
[ -x "$EXE" ] || { echo "lines_per_second: $EXE is not built" >&2; exit 1; }
wine_env
start_wineserver

work=$(mktemp -d)
printf 'setctr 0\r\ntop: ++ctr\r\nif ctr < %d goto top\r\nend\r\n' "$ITERATIONS" >"$work/loop.hcs"
printf 'end\r\n' >"$work/end.hcs"

seconds() {  # seconds that drovik.exe takes to run the script $1 to its end
  local start end
  start=$(date +%s.%N)
  (cd "$work" && wine "$EXE" "/f$1" >/dev/null 2>&1)
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

seconds end.hcs >/dev/null   # warm the caches
base=$(seconds end.hcs)
loop=$(seconds loop.hcs)
lines=$((2 * ITERATIONS + 2))

if [ -n "${SHOT:-}" ]; then
  printf 'setctr 0\r\ntop: ++ctr\r\nif ctr < %d goto top\r\n' "$ITERATIONS" >"$work/stay.hcs"
  (cd "$work" && exec wine "$EXE" /fstay.hcs >/dev/null 2>&1) &
  program=$!
  # The run leaves the window iconic (Run Iconized): shown at its size first.
  wine "$BUILD/win32/bin/drovik_history.exe" --timeout 120 --restore >/dev/null &&
    import -window root "$SHOT" && echo "screenshot: $SHOT"
  wine "$BUILD/win32/bin/drovik_history.exe" --close >/dev/null
  wait "$program"
fi
stop_wineserver
rm -rf "$work"

awk -v lines="$lines" -v loop="$loop" -v base="$base" 'BEGIN {
  run = loop - base; if (run <= 0) run = loop;
  printf "drovik.exe under Wine: %d lines in %.2f s (start-up %.2f s taken off): %.0f lines per second\n",
         lines, run, base, lines / run }'
