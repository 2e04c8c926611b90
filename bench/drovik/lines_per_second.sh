#!/usr/bin/env bash
# Executed lines per second of drovik.exe under Wine: a script loops over
# internal commands (a label line with ++ctr and an if that jumps back)
# and ends with end, which closes the program. The time of a script that
# only ends is taken off, so start-up and shut-down do not count. Beside
# it, the floor: message_floor.exe, a window that posts itself one message
# a step, as many steps as the script has lines, less its own start-up.
# The two are timed in turn, round after round, so a busy machine slows
# both alike; each round prints both rates and their ratio, the end the
# least, middle and greatest ratio.
#
#   bench/drovik/lines_per_second.sh [ITERATIONS [ROUNDS]]   (default 5000 and 5; at most 32766 iterations)
#
# With SHOT=FILE.png it then runs the same loop without the end line, waits
# for the run to end and saves a screenshot of the screen as the run left it.
# Needs the Win32 tree (./demo.sh or ./test.sh builds it). Reports only.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
ITERATIONS=${1:-5000}
ROUNDS=${2:-5}
export ROOT BUILD ITERATIONS

if [ "${3:-}" != "--on-display" ] && [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$ITERATIONS" "$ROUNDS" --on-display
fi

. "$ROOT/scripts/setup.sh"
EXE="$BUILD/win32/bin/drovik.exe"
FLOOR="$BUILD/win32/bin/message_floor.exe"
for exe in "$EXE" "$FLOOR"; do [ -x "$exe" ] || { echo "lines_per_second: $exe is not built" >&2; exit 1; }; done
wine_env
start_wineserver

work=$(mktemp -d)
printf 'setctr 0\r\ntop: ++ctr\r\nif ctr < %d goto top\r\nend\r\n' "$ITERATIONS" >"$work/loop.hcs"
printf 'end\r\n' >"$work/end.hcs"

# ns CMD...: nanoseconds the command takes, by the shell's own clock.
ns() {
  local t0 t1
  t0=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  t1=$EPOCHREALTIME
  echo $(( (10#${t1/[.,]/} - 10#${t0/[.,]/}) * 1000 ))
}
drovik() { (cd "$work" && wine "$EXE" "/f$1"); }
lines=$((2 * ITERATIONS + 2))

drovik end.hcs >/dev/null 2>&1   # warm the caches
wine "$FLOOR" 0 >/dev/null 2>&1
printf '%-6s %14s %14s %8s\n' round "drovik lines/s" "floor steps/s" ratio
ratios=()
for ((r = 1; r <= ROUNDS; r++)); do
  base=$(ns drovik end.hcs); loop=$(ns drovik loop.hcs)
  fbase=$(ns wine "$FLOOR" 0); floor=$(ns wine "$FLOOR" "$lines")
  row=$(awk -v n="$lines" -v l="$loop" -v b="$base" -v f="$floor" -v fb="$fbase" 'BEGIN {
    run = l - b; if (run <= 0) run = l; steps = f - fb; if (steps <= 0) steps = f;
    d = n / (run / 1e9); s = n / (steps / 1e9); printf "%.0f %.0f %.2f", d, s, d / s }')
  set -- $row
  ratios+=("$3")
  printf '%-6d %14s %14s %8s\n' "$r" "$1" "$2" "$3"
done
printf 'drovik.exe under Wine, %d lines a run (start-up taken off), as a part of the message floor:\n' "$lines"
printf '%s\n' "${ratios[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "  min / median / max: %s / %s / %s\n", v[1], v[int((NR + 1) / 2)], v[NR] }'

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

