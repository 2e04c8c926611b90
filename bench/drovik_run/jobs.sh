#!/usr/bin/env bash
# Scripts at once with drovik-run --jobs: SCRIPTS scripts (default 64) that
# each wait about a second for the demo host's answer, run with --jobs 1 and
# with --jobs JOBS (default 8); prints both times and their ratio.
#
#   bench/drovik_run/jobs.sh [SCRIPTS] [JOBS]
#
# Needs the native tree (./test.sh builds it). Reports only.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
SCRIPTS=${1:-64}
JOBS=${2:-8}
TOOL="$BUILD/native/bin/drovik-run"
[ -x "$TOOL" ] || { echo "jobs: $TOOL is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in $(seq 1 "$SCRIPTS"); do
  printf 'connect "A"\r\nsendkey "@E"\r\nwait\r\ndisplay "script %d"\r\n' "$i" >"$work/s$i.hcs"
done
# The demo host answers an attention key after a second.
export COBBRET_SESSIONS="A=demo delay=1000" COBBRET_INI=/nonexistent

seconds() {  # seconds that drovik-run takes with --jobs $1; every script must pass
  local start end
  start=${EPOCHREALTIME/,/.}
  "$TOOL" --jobs "$1" --junit "$work/report-$1.xml" "$work"/s*.hcs >/dev/null 2>&1 ||
    { echo "jobs: a script failed with --jobs $1" >&2; exit 1; }
  end=${EPOCHREALTIME/,/.}
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

one=$(seconds 1)
many=$(seconds "$JOBS")
awk -v n="$SCRIPTS" -v one="$one" -v jobs="$JOBS" -v many="$many" 'BEGIN {
  printf "%d scripts of about 1 s: --jobs 1 %.2f s, --jobs %d %.2f s, ratio %.3f\n", n, one, jobs, many, many / one }'
