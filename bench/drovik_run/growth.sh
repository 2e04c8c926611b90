#!/usr/bin/env bash
# How drovik-run's time grows with the lines a run executes: three scripts of
# about 1 M, 10 M and 100 M executed lines, each a chain of counted loops with
# a label of its own (so the bigger runs also have more labels to jump to).
# A run that costs no more per line than a small one takes 10 times as long
# for 10 times the lines. The three are timed in turn, round after round, so
# a busy machine slows all of them alike; every round prints its two ratios,
# the end their least, middle and greatest, and the peak memory of each size.
#
#   bench/drovik_run/growth.sh [ROUNDS]    (default 5; BUILD_DIR picks the build folder)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}/native
ROUNDS=${1:-5}

[ -f "$BUILD/build.ninja" ] || cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target drovik-run >/dev/null
RUN="$BUILD/bin/drovik-run"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# script LOOPS FILE: LOOPS loops of 30000 turns, 3 lines a turn.
script() {
  local k
  for ((k = 1; k <= $1; k++)); do printf 'setctr 0\r\nL%d:\r\n++ctr\r\nif ctr < 30000 goto L%d\r\n' "$k" "$k"; done >"$2"
}
script 11 "$work/1M.hcs"
script 111 "$work/10M.hcs"
script 1111 "$work/100M.hcs"

# ns SCRIPT: one run's wall time in nanoseconds, by the shell's own clock.
ns() {
  local t0 t1
  t0=$EPOCHREALTIME
  "$RUN" "$1" >/dev/null
  t1=$EPOCHREALTIME
  echo $(( (10#${t1/[.,]/} - 10#${t0/[.,]/}) * 1000 ))
}
lines() { "$RUN" "$1" | wc -l; }

printf 'executed lines: %d, %d, %d\n' "$(lines "$work/1M.hcs")" "$(lines "$work/10M.hcs")" "$(lines "$work/100M.hcs")"
printf '%-6s %10s %10s %10s %12s %12s\n' round "1M ms" "10M ms" "100M ms" "10M/1M" "100M/10M"
low=() high=()
for ((r = 1; r <= ROUNDS; r++)); do
  a=$(ns "$work/1M.hcs"); b=$(ns "$work/10M.hcs"); c=$(ns "$work/100M.hcs")
  low+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", b / a }')")
  high+=("$(awk -v b="$b" -v c="$c" 'BEGIN { printf "%.2f", c / b }')")
  printf '%-6d %10d %10d %10d %11sx %11sx\n' "$r" $((a / 1000000)) $((b / 1000000)) $((c / 1000000)) "${low[-1]}" "${high[-1]}"
done
spread() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%sx / %sx / %sx", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
echo "10x more lines, min / median / max of the rounds (a run that grows with its work alone: 10x):"
echo "  1M -> 10M:   $(spread "${low[@]}")"
echo "  10M -> 100M: $(spread "${high[@]}")"
for s in 1M 10M 100M; do
  printf 'peak memory, %s lines: %s KB (the script itself: %d KB of lines)\n' "$s" \
    "$( { /usr/bin/time -f %M "$RUN" "$work/$s.hcs" >/dev/null; } 2>&1)" $(($(grep -c '' "$work/$s.hcs") * 255 / 1024))
done
