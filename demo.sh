#!/usr/bin/env bash
# Runs the example script examples/demo.hcs in drovik.exe against the demo
# host of the session library, under Wine: on your display when DISPLAY is
# set, otherwise on a virtual X server. Prints the executed lines (the
# history) and saves a screenshot to build/drovik-demo.png.
# On a fresh Debian machine it first installs what is missing (as root).
set -uo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
. "$ROOT/scripts/setup.sh"

SHOT="$BUILD/drovik-demo.png"

# Runs on the X display in DISPLAY: start the script, wait for its end,
# print the history, take the screenshot, close the program.
run_demo() {
  wine_env
  start_wineserver
  local bin="$BUILD/win32/bin" rc=0
  # The script is found in the current folder, as the program's file
  # search looks there first.
  (cd "$ROOT/examples" && exec wine "$bin/drovik.exe" /fdemo.hcs) &
  log "executed lines (the history of drovik.exe)"
  wine "$bin/drovik_history.exe" --timeout 120 --restore | tr -d '\r' || rc=1
  if [ $rc -eq 0 ]; then
    local window
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Korvane 3270 HLLAPI Tessarin$' | head -n 1)
    if [ -n "${XVFB_DEMO:-}" ] || [ -z "$window" ]; then
      import -window root "$SHOT.tmp.png" && convert "$SHOT.tmp.png" -trim +repage "$SHOT"
      rm -f "$SHOT.tmp.png"
    else
      # On a real desktop, the program's own windows only.
      import -window "$window" "$SHOT"
    fi
    [ -f "$SHOT" ] && log "screenshot: $SHOT"
    wine "$bin/drovik_history.exe" --close >/dev/null
  fi
  # Ends whatever is left of the program, then its shell job.
  stop_wineserver
  wait
  return $rc
}

# The part that runs on the virtual X server: this script again.
if [ "${1:-}" = "--on-display" ]; then
  run_demo
  exit
fi

ensure_packages || { echo "demo.sh: could not install the packages" >&2; exit 2; }

log "Win32 build"
configure_tree "$BUILD/win32" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" && build_tree "$BUILD/win32" ||
  { echo "demo.sh: the Win32 build failed" >&2; exit 1; }
ensure_wine_prefix || { echo "demo.sh: could not make the Wine prefix" >&2; exit 1; }

if [ -n "${DISPLAY:-}" ]; then
  run_demo
else
  XVFB_DEMO=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-display
fi
