# Shared by test.sh and demo.sh: packages, build trees and the private Wine prefix.
# Source it; it defines functions and never exits on its own.

PACKAGES=(cmake ninja-build g++ libgtest-dev googletest libbenchmark-dev
          g++-mingw-w64-x86-64-posix wine wine64 fonts-wine
          xvfb xauth xdotool imagemagick
          tshark python3-junitparser
          s3270 hercules binutils-s390x-linux-gnu
          dpkg-dev lintian man-db)

log() { printf '\n== %s\n' "$*"; }

# Install whatever of PACKAGES is missing (needs root or sudo on a fresh machine).
ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # tshark's package asks whether plain users may capture; they may not.
  echo 'wireshark-common wireshark-common/install-setuid boolean false' | $sudo debconf-set-selections
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_tree <dir> [cmake args...]
configure_tree() {
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

build_tree() {
  cmake --build "$1" -j "$(nproc)"
}

# A private, quiet Wine prefix inside the build folder.
wine_env() {
  export WINEPREFIX="$BUILD/wineprefix"
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# A prefix made by an older set-up than this one is made anew.
WINE_PREFIX_MARKER=.tessarin-ready-2

ensure_wine_prefix() {
  wine_env
  [ -f "$WINEPREFIX/$WINE_PREFIX_MARKER" ] && return 0
  log "creating the Wine prefix in $WINEPREFIX"
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || return 1
  wineserver -w
  # Wine's own fonts: Marlett draws the caption buttons (without it they show
  # as the letters "0 1 r"), Tahoma and MS Sans Serif the dialogs. This Wine
  # build looks for them in "<data dir>/../fonts", which never resolves, so
  # the prefix's Fonts folder gets a copy of what fonts-wine installed.
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" || return 1
  # Wine draws frames itself (no window manager needed, no stall on hide),
  # and a crash exits instead of waiting on a dialog.
  local reg="$BUILD/wine-settings.reg"
  printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\WineDbg]\r\n"ShowCrashDialog"=dword:00000000\r\n' >"$reg"
  wine regedit /S "$(winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1 || return 1
  wineserver -w
  touch "$WINEPREFIX/$WINE_PREFIX_MARKER"
}

# Keep one wineserver alive while a batch of Wine processes runs, so each
# start is quick; its services hold /dev/null, not our pipes.
start_wineserver() {
  wineserver -p
  wine wineboot </dev/null >/dev/null 2>&1
  # The desktop process lives as long as programs use it; started on demand
  # it would keep the first GUI test's stderr open and stall that test.
  wine explorer.exe /desktop </dev/null >/dev/null 2>&1 &
}

stop_wineserver() {
  wineserver -k 2>/dev/null || true
}
