#!/usr/bin/env bash
# Times the native formatter against its peers on the same generated dump, in one run:
# - xxd on the whole dump, output to /dev/null and to a file;
# - a plain writer of the formatter's own output bytes, to a file;
# - pellucor --pcap, the capture-file export, on the whole dump;
# - tshark -V on the same PIUs as a capture file (a smaller dump: tshark is slow).
# usage: bench/formatter/compare_xxd.sh [MEGABYTES [TSHARK_MEGABYTES]]   (BUILD_DIR picks the build folder)
# Files go to tmpfs (/dev/shm) when there is one. Each figure is the best of three runs.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}/native
MB=${1:-100}
TSHARK_MB=${2:-10}

install_missing() {  # install_missing COMMAND PACKAGE
  command -v "$1" >/dev/null && return
  echo "installing $2" >&2
  local sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$2" >/dev/null
}
install_missing xxd xxd
install_missing tshark tshark

[ -f "$BUILD/build.ninja" ] || cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target pellucor make_bench_dump make_bench_pius plain_writer >/dev/null

base=/tmp; [ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
work=$(mktemp -d -p "$base")
trap 'rm -rf "$work"' EXIT
"$BUILD/bin/make_bench_dump" "$MB" "$work/bench.RAW"
bytes=$(stat -c %s "$work/bench.RAW")

# best_ns CMD...: the shortest of three runs, in nanoseconds, timed by the
# shell's own clock: a forked date would add its start-up (a few ms) to every
# figure, a good part of a small run's.
best_ns() {
  local best=0
  for _ in 1 2 3; do
    local t0 t1
    t0=$EPOCHREALTIME
    "$@" >/dev/null
    t1=$EPOCHREALTIME
    local t=$(( (10#${t1/[.,]/} - 10#${t0/[.,]/}) * 1000 ))
    if [ "$best" -eq 0 ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  echo "$best"
}
# best_reported CMD...: the shortest of three times that CMD prints itself.
best_reported() {
  local best=0
  for _ in 1 2 3; do
    local t; t=$("$@")
    if [ "$best" -eq 0 ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  echo "$best"
}

# fresh OUT: each run writes a new file, as a user's run would (never touches /dev/null).
fresh() { case "$1" in "$work"/*) rm -f "$1" ;; esac; }
run_pellucor() { fresh "$2"; "$BUILD/bin/pellucor" "$1" "$2"; }
run_pcap() { fresh "$2"; "$BUILD/bin/pellucor" --pcap "$2" --date 2024-01-01 "$1" 2>/dev/null; }
run_xxd() { fresh "$2"; xxd "$1" >"$2"; }
run_writer() { fresh "$2"; "$BUILD/bin/plain_writer" "$1" "$2"; }
run_tshark() { tshark -V -r "$1" >"$2"; }

mbps() { awk -v b="$1" -v ns="$2" 'BEGIN { printf "%.0f", b / 1048576 / (ns / 1e9) }'; }
row() { printf '%-22s %-10s %10d %10s\n' "$1" "$2" $(($3 / 1000000)) "$(mbps "$4" "$3")"; }

printf 'dump: %.1f MB of mixed PIU, QEL and VPL records in %s\n' "$(awk -v b="$bytes" 'BEGIN{print b/1048576}')" "$work"
printf '%-22s %-10s %10s %10s\n' "tool" "output" "ms" "MB/s in"

p=$(best_ns run_pellucor "$work/bench.RAW" /dev/null)
c=$(best_ns run_pcap "$work/bench.RAW" /dev/null)
x=$(best_ns run_xxd "$work/bench.RAW" /dev/null)
row pellucor /dev/null "$p" "$bytes"
row "pellucor --pcap" /dev/null "$c" "$bytes"
row xxd /dev/null "$x" "$bytes"
awk -v p="$p" -v x="$x" 'BEGIN { printf "ratio (/dev/null): pellucor is %.1f times xxd\n", x / p }'

p=$(best_ns run_pellucor "$work/bench.RAW" "$work/out.FMT")
c=$(best_ns run_pcap "$work/bench.RAW" "$work/out.pcap")
x=$(best_ns run_xxd "$work/bench.RAW" "$work/out.hex")
rm -f "$work/out.hex" "$work/out.pcap"
"$BUILD/bin/pellucor" "$work/bench.RAW" "$work/keep.FMT"
w=$(best_reported run_writer "$work/keep.FMT" "$work/out.FMT")
rm -f "$work/out.FMT"
out_bytes=$(stat -c %s "$work/keep.FMT")
rm -f "$work/keep.FMT"
row pellucor file "$p" "$bytes"
row "pellucor --pcap" file "$c" "$bytes"
row xxd file "$x" "$bytes"
row "plain writer" file "$w" "$bytes"
awk -v p="$p" -v x="$x" 'BEGIN { printf "ratio (file): pellucor is %.1f times xxd\n", x / p }'
awk -v p="$p" -v w="$w" -v o="$out_bytes" \
  'BEGIN { printf "writer (file): pellucor reaches %.0f %% of a plain writer of its %.0f MB of output\n", 100 * w / p, o / 1048576 }'

rm -f "$work/bench.RAW"
"$BUILD/bin/make_bench_dump" "$TSHARK_MB" "$work/small.RAW"
pius=$("$BUILD/bin/make_bench_pius" "$work/small.RAW" "$work/pius.RAW")
"$BUILD/bin/pellucor" --pcap "$work/pius.pcap" --date 2024-01-01 "$work/pius.RAW"
piu_bytes=$(stat -c %s "$work/pius.RAW")
printf '\nsame %d PIUs: %.1f MB as a dump, %.1f MB as a capture file\n' "$pius" \
  "$(awk -v b="$piu_bytes" 'BEGIN{print b/1048576}')" "$(awk -v b="$(stat -c %s "$work/pius.pcap")" 'BEGIN{print b/1048576}')"
p=$(best_ns run_pellucor "$work/pius.RAW" /dev/null)
t=$(best_ns run_tshark "$work/pius.pcap" /dev/null)
row pellucor /dev/null "$p" "$piu_bytes"
row "tshark -V" /dev/null "$t" "$piu_bytes"
awk -v p="$p" -v t="$t" 'BEGIN { printf "ratio (/dev/null, same PIUs): pellucor is %.0f times tshark -V\n", t / p }'
