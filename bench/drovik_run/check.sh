#!/usr/bin/env bash
# How long drovik-run --check takes on the longest script the runner takes:
# 32,767 lines, every command of the language, a label on every fourth line
# and a goto or an if to each of them, so every check has work to do. The
# script is clean, so the whole of the time is reading and checking.
#
#   bench/drovik_run/check.sh [ROUNDS]    (default 10; BUILD_DIR picks the build folder)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}/native
ROUNDS=${1:-10}

[ -f "$BUILD/build.ninja" ] || cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target drovik_run >/dev/null
RUN="$BUILD/bin/drovik-run"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script="$work/longest.hcs"
{
  for ((k = 0; k < 8191; k++)); do
    printf 'L%d: sendkey "user@E"\r\ncopystrg 20 chars at cursor position 1, 1\r\n' "$k"
    printf 'if ret = 0 goto L%d\r\nsearch "READY" at offset 1840\r\n' "$k"
  done
  printf 'display "done"\r\nwait\r\nend\r\n'
} >"$script"
printf 'lines: %d\n' "$(grep -c '' "$script")"
"$RUN" --check "$script" || { echo "check.sh: the script is not clean" >&2; exit 1; }

times=()
for ((r = 1; r <= ROUNDS; r++)); do
  t0=$EPOCHREALTIME
  "$RUN" --check "$script"
  t1=$EPOCHREALTIME
  times+=($(( (10#${t1/[.,]/} - 10#${t0/[.,]/}) / 1000 )))
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { printf "--check of 32,767 lines, min / median / max of %d runs: %d / %d / %d ms\n", NR, v[1], v[int((NR + 1) / 2)], v[NR] }'
printf 'peak memory: %s KB\n' "$( { /usr/bin/time -f %M "$RUN" --check "$script" >/dev/null; } 2>&1)"
