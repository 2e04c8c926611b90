#!/usr/bin/env bash
# wine-test-start.sh LOG WINE PROGRAM [ARGS...]: runs one Win32 test program
# under Wine for CTest, and gives it a second run only when Wine failed to
# start it. That failure has one signature: the program ends at once, with a
# non-zero status and not a byte of output. A test program that reached its
# main() always prints (GoogleTest names its filter or its tests first), so
# any other failure is the test's own and is never run again. A second run
# is recorded in LOG, which test.sh prints in its summary.
set -uo pipefail
log=$1 wine=$2
shift 2

# Under a second: a program that ran for longer was started.
quick_ms=1000

test_name() {
  local arg
  for arg in "$@"; do
    case $arg in --gtest_filter=*) echo "${arg#--gtest_filter=}"; return ;; esac
  done
  echo "$(basename "$1") $*"
}

out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# Discovery (--gtest_list_tests) keeps standard output for the test names
# alone; a test's own output is streamed as it comes, both streams in one.
attempt() {
  local start=$(date +%s%N)
  case " $* " in
    *" --gtest_list_tests "*) "$wine" "$@" >"$out" 2>"$err"; rc=$? ;;
    *) "$wine" "$@" 2>&1 | tee "$out"; rc=${PIPESTATUS[0]}; : >"$err" ;;
  esac
  elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
}

not_started() { [ "$rc" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ] && [ "$elapsed_ms" -lt "$quick_ms" ]; }

attempt "$@"
if not_started; then
  first_rc=$rc first_ms=$elapsed_ms
  attempt "$@"
  printf '%s: Wine did not start %s (status %d, no output, %d ms); second run %s\n' \
    "$(test_name "$@")" "$(basename "$1")" "$first_rc" "$first_ms" \
    "$([ "$rc" -eq 0 ] && echo passed || echo "failed with status $rc")" >>"$log"
fi
case " $* " in *" --gtest_list_tests "*) cat "$out"; cat "$err" >&2 ;; esac
exit "$rc"
