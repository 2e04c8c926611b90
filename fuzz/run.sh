#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for a while (default 60 s):
#   fuzz/run.sh [seconds]
# Crashes are left as crash-* files in build/fuzz/<target>/. Once one is
# fixed, keep it in fuzz/findings/<target>/: the tests replay every file
# there (and in fuzz/seeds/<target>/) in the native and sanitized trees.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_EACH=${1:-60}
OUT="$ROOT/build/fuzz"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$OUT/tree" -G Ninja -DTESSARIN_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 2
cmake --build "$OUT/tree" --target fuzz_script fuzz_dump fuzz_records fuzz_hllapi fuzz_s3270 || exit 2
status=0
for target in fuzz_script fuzz_dump fuzz_records fuzz_hllapi fuzz_s3270; do
  mkdir -p "$OUT/$target/corpus"
  echo "== $target ($SECONDS_EACH s)"
  (cd "$OUT/$target" && "$OUT/tree/bin/$target" -max_total_time="$SECONDS_EACH" -timeout=10 \
     -print_final_stats=0 corpus "$ROOT/fuzz/seeds/$target" \
     $([ -d "$ROOT/fuzz/findings/$target" ] && echo "$ROOT/fuzz/findings/$target") 2>&1 | tail -n 3) || status=1
done
exit $status
