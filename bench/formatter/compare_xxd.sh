#!/usr/bin/env bash
# Times the native formatter against xxd on the same generated dump, in one run.
# usage: bench/formatter/compare_xxd.sh [MEGABYTES]   (BUILD_DIR picks the build folder)
# Input throughput = dump size / best of three runs, output to /dev/null and to a file.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}/native
MB=${1:-40}

if ! command -v xxd >/dev/null; then
  echo "installing xxd" >&2
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xxd
fi

[ -f "$BUILD/build.ninja" ] || cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target pellucor make_bench_dump >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$BUILD/bin/make_bench_dump" "$MB" "$work/bench.RAW"
bytes=$(stat -c %s "$work/bench.RAW")

# best_ns CMD...: the shortest of three runs, in nanoseconds.
best_ns() {
  local best=0
  for _ in 1 2 3; do
    local t0=$(date +%s%N)
    "$@"
    local t=$(( $(date +%s%N) - t0 ))
    if [ "$best" -eq 0 ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  echo "$best"
}

run_pellucor() { "$BUILD/bin/pellucor" "$work/bench.RAW" "$1"; }
run_xxd() { xxd "$work/bench.RAW" >"$1"; }

mbps() { awk -v b="$bytes" -v ns="$1" 'BEGIN { printf "%.0f", b / 1048576 / (ns / 1e9) }'; }

printf 'dump: %s (%.1f MB of mixed PIU, QEL and VPL records)\n' "$work/bench.RAW" "$(awk -v b="$bytes" 'BEGIN{print b/1048576}')"
printf '%-10s %-10s %10s %10s\n' "tool" "output" "ms" "MB/s in"
for sink in /dev/null "$work/out"; do
  label=$([ "$sink" = /dev/null ] && echo "/dev/null" || echo "file")
  p=$(best_ns run_pellucor "$sink")
  x=$(best_ns run_xxd "$sink")
  printf '%-10s %-10s %10d %10s\n' pellucor "$label" $((p / 1000000)) "$(mbps "$p")"
  printf '%-10s %-10s %10d %10s\n' xxd "$label" $((x / 1000000)) "$(mbps "$x")"
  awk -v p="$p" -v x="$x" -v l="$label" 'BEGIN { printf "ratio (%s): pellucor is %.1f times xxd\n", l, x / p }'
done
