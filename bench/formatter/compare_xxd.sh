#!/usr/bin/env bash
# Times the native formatter against its peers on the same generated dumps, in one run:
# - xxd on the whole dump, output to /dev/null: on the bench dump and on a mixed dump of
#   many small records of every kind;
# - to a file on tmpfs: a plain writer of the formatter's own output bytes (wall time),
#   and dd bs=256K copying those bytes (processor time);
# - pellucor --pcap, the capture-file export, and xxd to a file, for reference;
# - tshark -V on the same PIUs as a capture file (a smaller dump: tshark is slow).
# usage: bench/formatter/compare_xxd.sh [MEGABYTES [TSHARK_MEGABYTES [ROUNDS]]]   (BUILD_DIR picks the build folder)
# Files go to tmpfs (/dev/shm) when there is one. The pairs are timed in turn, round after
# round, so a busy machine slows both sides of a pair alike; each round prints its ratios,
# the end their least, middle and greatest.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}/native
MB=${1:-100}
TSHARK_MB=${2:-10}
ROUNDS=${3:-5}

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
P="$BUILD/bin/pellucor"

base=/tmp; [ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
work=$(mktemp -d -p "$base")
trap 'rm -rf "$work"' EXIT
"$BUILD/bin/make_bench_dump" "$MB" "$work/bench.RAW"
"$BUILD/bin/make_bench_dump" --mixed "$MB" "$work/mixed.RAW"
"$P" "$work/bench.RAW" "$work/keep.FMT"
bytes=$(stat -c %s "$work/bench.RAW")
mixed_bytes=$(stat -c %s "$work/mixed.RAW")
out_bytes=$(stat -c %s "$work/keep.FMT")

# timed CMD...: "WALL_NS CPU_NS" of one run, output to /dev/null unless CMD writes a
# file, timed by the shell's own clock (a forked date would add its start-up).
timed() {
  local TIMEFORMAT='%R %U %S' t
  t=$( { time "$@" >/dev/null; } 2>&1 )
  awk -v t="$t" 'BEGIN { split(t, f, " "); printf "%.0f %.0f\n", f[1] * 1e9, (f[2] + f[3]) * 1e9 }'
}
wall() { timed "$@" | cut -d' ' -f1; }
cpu() { timed "$@" | cut -d' ' -f2; }
# fresh OUT: each run writes a new file, as a user's run would.
fresh() { rm -f "$1"; }
to_file() { fresh "$2"; "$P" "$1" "$2"; }
dd_copy() { fresh "$2"; dd if="$1" of="$2" bs=256K status=none; }
xxd_null() { xxd "$1" >/dev/null; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
spread() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
mb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }

printf 'bench dump %s MB, mixed dump %s MB, in %s; %s MB of output from the bench dump\n' \
  "$(mb "$bytes")" "$(mb "$mixed_bytes")" "$work" "$(mb "$out_bytes")"
printf '%-5s | %9s %9s %7s | %9s %9s %7s | %9s %9s %7s | %9s %9s %7s\n' round \
  "pell ms" "xxd ms" "xxd/p" "pell ms" "xxd ms" "xxd/p" "pell ms" "writer" "w/p" "pell cpu" "dd cpu" "p/dd"
printf '%-5s | %-27s | %-27s | %-27s | %-27s\n' "" "bench dump, /dev/null" "mixed dump, /dev/null" \
  "bench dump to a file, wall" "bench dump to a file, cpu"
r1=() r2=() r3=() r4=()
for ((r = 1; r <= ROUNDS; r++)); do
  p1=$(wall "$P" "$work/bench.RAW" /dev/null); x1=$(wall xxd_null "$work/bench.RAW")
  p2=$(wall "$P" "$work/mixed.RAW" /dev/null); x2=$(wall xxd_null "$work/mixed.RAW")
  p3=$(wall to_file "$work/bench.RAW" "$work/out.FMT"); fresh "$work/out.FMT"
  w3=$("$BUILD/bin/plain_writer" "$work/keep.FMT" "$work/out.FMT"); fresh "$work/out.FMT"
  p4=$(cpu to_file "$work/bench.RAW" "$work/out.FMT"); fresh "$work/out.FMT"
  d4=$(cpu dd_copy "$work/keep.FMT" "$work/out.FMT"); fresh "$work/out.FMT"
  r1+=("$(ratio "$x1" "$p1")"); r2+=("$(ratio "$x2" "$p2")"); r3+=("$(ratio "$w3" "$p3")"); r4+=("$(ratio "$p4" "$d4")")
  printf '%-5d | %9d %9d %7s | %9d %9d %7s | %9d %9d %7s | %9d %9d %7s\n' "$r" \
    $((p1 / 1000000)) $((x1 / 1000000)) "${r1[-1]}" $((p2 / 1000000)) $((x2 / 1000000)) "${r2[-1]}" \
    $((p3 / 1000000)) $((w3 / 1000000)) "${r3[-1]}" $((p4 / 1000000)) $((d4 / 1000000)) "${r4[-1]}"
done
echo "min / median / max of the rounds:"
echo "  pellucor is so many times xxd, /dev/null, bench dump: $(spread "${r1[@]}")"
echo "  pellucor is so many times xxd, /dev/null, mixed dump: $(spread "${r2[@]}")"
echo "  pellucor reaches this part of a plain writer's speed, to a file: $(spread "${r3[@]}")"
echo "  pellucor's processor time as a multiple of dd bs=256K's for its bytes: $(spread "${r4[@]}")"

c=$(wall "$P" --pcap "$work/out.pcap" --date 2024-01-01 "$work/bench.RAW"); fresh "$work/out.pcap"
x=$(wall sh -c 'xxd "$1" >"$2"' xxd "$work/bench.RAW" "$work/out.hex"); fresh "$work/out.hex"
printf 'one run each, for reference: pellucor --pcap to a file %d ms; xxd to a file %d ms\n' \
  $((c / 1000000)) $((x / 1000000))

rm -f "$work/bench.RAW" "$work/mixed.RAW" "$work/keep.FMT"
"$BUILD/bin/make_bench_dump" "$TSHARK_MB" "$work/small.RAW"
pius=$("$BUILD/bin/make_bench_pius" "$work/small.RAW" "$work/pius.RAW")
"$P" --pcap "$work/pius.pcap" --date 2024-01-01 "$work/pius.RAW"
piu_bytes=$(stat -c %s "$work/pius.RAW")
printf '\nsame %d PIUs: %s MB as a dump, %s MB as a capture file\n' "$pius" "$(mb "$piu_bytes")" \
  "$(mb "$(stat -c %s "$work/pius.pcap")")"
p=$(wall "$P" "$work/pius.RAW" /dev/null)
t=$(wall sh -c 'tshark -V -r "$1" >/dev/null 2>&1' tshark "$work/pius.pcap")
awk -v p="$p" -v t="$t" 'BEGIN { printf "pellucor %.0f ms, tshark -V %.0f ms: pellucor is %.0f times tshark -V\n", p / 1e6, t / 1e6, t / p }'
