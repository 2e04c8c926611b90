#!/usr/bin/env bash
# Builds the native, sanitized and Win32 trees and runs every test.
# On a fresh Debian machine it first installs what is missing (as root).
set -uo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
. "$ROOT/scripts/setup.sh"

# No session host of the user's desktop serves the tests' programs; tests
# that start a host name a folder of their own.
export COBBRET_HOST_DIR="$BUILD/test-hosts"

ensure_packages || { echo "test.sh: could not install the packages" >&2; exit 2; }

failed=()
SECOND_RUNS=$BUILD/win32/second-runs.txt
run() { local what=$1; shift; "$@" || failed+=("$what"); }

# The packages' tests run in the native and Win32 trees, on what package.sh makes.
PACKAGE_DIR="$BUILD/package"

log "native build"
configure_tree "$BUILD/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARIN_PACKAGE_DIR="$PACKAGE_DIR" &&
  build_tree "$BUILD/native" || failed+=("native build")
log "sanitized build"
configure_tree "$BUILD/asan" -DCMAKE_BUILD_TYPE=Debug -DTESSARIN_SANITIZE=ON && build_tree "$BUILD/asan" || failed+=("asan build")
log "Win32 build"
configure_tree "$BUILD/win32" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARIN_PACKAGE_DIR="$PACKAGE_DIR" \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" && build_tree "$BUILD/win32" || failed+=("win32 build")
log "packages"
run "packages" env BUILD_DIR="$BUILD" "$ROOT/package.sh" "$PACKAGE_DIR"

log "native tests"
run "native tests" ctest --test-dir "$BUILD/native" --output-on-failure -j "$(nproc)"
log "sanitized tests"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run "sanitized tests" ctest --test-dir "$BUILD/asan" --output-on-failure -j "$(nproc)"

log "Win32 tests under Wine"
if ensure_wine_prefix; then
  export BUILD ROOT
  # Wine on a busy machine now and then fails to start a process. Only that
  # start is tried again, where it happens (scripts/wine-test-start.sh for
  # a test program, the GUI driver for a program under test), and each such
  # second run is listed here; any other failure fails the run.
  rm -f "$SECOND_RUNS"
  run "win32 tests" xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    . "$ROOT/scripts/setup.sh"; wine_env; start_wineserver
    ctest --test-dir "$BUILD/win32" --output-on-failure -j 4; rc=$?
    stop_wineserver; exit $rc'
else
  failed+=("wine prefix")
fi

if [ -s "$SECOND_RUNS" ]; then
  printf '\ntest.sh: second runs, because Wine did not start a process the first time:\n'
  sed 's/^/  /' "$SECOND_RUNS"
fi
if [ ${#failed[@]} -gt 0 ]; then
  printf '\ntest.sh: FAILED: %s\n' "${failed[*]}" >&2
  exit 1
fi
printf '\ntest.sh: all tests passed\n'
