#!/usr/bin/env bash
# Makes the release packages from this tree:
#   tessarin-VERSION-win32.zip    the Windows programs and DLLs, a sample
#                                 cobbret.ini, the examples and a README
#   tessarin_VERSION_ARCH.deb     the native tools with their manual pages
#
#   ./package.sh [OUT_DIR]        (default: build/package)
#
# It builds what the packages need in the native and Win32 trees (those of
# ./test.sh, BUILD_DIR as there), so on a fresh clone it first installs what
# is missing and builds; the version is the build's (project() in
# CMakeLists.txt).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")" && pwd)
BUILD=${BUILD_DIR:-$ROOT/build}
OUT=${1:-$BUILD/package}
. "$ROOT/scripts/setup.sh"

fail() { echo "package.sh: $*" >&2; exit 1; }

ensure_packages || fail "could not install the packages"

# A tree is configured once (./test.sh may have configured it with more).
prepare_tree() {
  local dir=$1; shift
  [ -f "$dir/CMakeCache.txt" ] || configure_tree "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" ||
    fail "cannot configure $dir"
}
log "building the programs"
prepare_tree "$BUILD/native"
prepare_tree "$BUILD/win32" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake"
cmake --build "$BUILD/native" -j "$(nproc)" --target drovik_run pellucor tracefeed >/dev/null ||
  fail "the native build failed"
cmake --build "$BUILD/win32" -j "$(nproc)" --target drovik cobbret vintrel pellucor session_window >/dev/null ||
  fail "the Win32 build failed"

VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/native/CMakeCache.txt")
[ -n "$VERSION" ] || fail "the native tree has no project version"
WIN_VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/win32/CMakeCache.txt")
[ "$VERSION" = "$WIN_VERSION" ] || fail "the native tree is $VERSION, the Win32 tree $WIN_VERSION"
ARCH=$(dpkg --print-architecture)
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Text for Windows users: CR LF line ends, the version filled in.
windows_text() { sed -e "s/@VERSION@/$VERSION/g" -e 's/$/\r/' "$1" >"$2"; }

log "tessarin-$VERSION-win32.zip"
name="tessarin-$VERSION-win32"
zipdir="$work/$name"
mkdir -p "$zipdir/examples"
for f in drovik.exe cobbret.dll vintrel.dll pellucor.exe session_window.exe; do
  x86_64-w64-mingw32-strip -o "$zipdir/$f" "$BUILD/win32/bin/$f" || fail "cannot strip $f"
done
windows_text "$ROOT/packaging/windows/cobbret.ini" "$zipdir/cobbret.ini"
windows_text "$ROOT/packaging/windows/README.txt" "$zipdir/README.txt"
cp "$ROOT"/examples/*.hcs "$zipdir/examples/"
rm -f "$OUT/$name.zip"
(cd "$work" && find "$name" -exec touch -d "@${SOURCE_DATE_EPOCH:-$(git -C "$ROOT" log -1 --format=%ct 2>/dev/null || date +%s)}" {} + &&
  cmake -E tar cf "$OUT/$name.zip" --format=zip -- "$name") || fail "cannot write $name.zip"

deb="tessarin_${VERSION}_$ARCH.deb"
log "$deb"
changelog_version=$(sed -n '1s/^tessarin (\([^)]*\)).*/\1/p' "$ROOT/packaging/debian/changelog")
[ "$changelog_version" = "$VERSION" ] ||
  fail "packaging/debian/changelog starts with $changelog_version, the build is $VERSION: add its entry"
root="$work/deb"
doc="$root/usr/share/doc/tessarin"
mkdir -p "$root/DEBIAN" "$root/usr/bin" "$root/usr/share/man/man1" "$doc/examples"
for tool in drovik-run pellucor tracefeed; do
  strip --remove-section=.comment --remove-section=.note --strip-unneeded \
    -o "$root/usr/bin/$tool" "$BUILD/native/bin/$tool" || fail "cannot strip $tool"
  gzip -9n <"$BUILD/native/man/$tool.1" >"$root/usr/share/man/man1/$tool.1.gz"
done
cp "$ROOT/packaging/debian/copyright" "$doc/copyright"
gzip -9n <"$ROOT/packaging/debian/changelog" >"$doc/changelog.gz"
cp "$ROOT"/examples/*.hcs "$doc/examples/"
chmod 0755 "$root/usr/bin"/*
find "$root" -type d -exec chmod 0755 {} +
find "$root/usr/share" -type f -exec chmod 0644 {} +

# What the tools need at run time, as dpkg-shlibdeps finds it from their
# libraries; s3270 only serves real hosts, so it is only recommended.
mkdir -p "$work/shlibs/debian"
printf 'Source: tessarin\n\nPackage: tessarin\nArchitecture: any\n' >"$work/shlibs/debian/control"
depends=$(cd "$work/shlibs" && dpkg-shlibdeps -O "$root"/usr/bin/* 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
[ -n "$depends" ] || fail "dpkg-shlibdeps found no run-time dependencies"
size=$(du -sk --exclude=DEBIAN "$root" | cut -f1)
sed -e "s/@VERSION@/$VERSION/" -e "s/@ARCH@/$ARCH/" -e "s/@SIZE@/$size/" -e "s/@DEPENDS@/$depends/" \
  "$ROOT/packaging/debian/control.in" >"$root/DEBIAN/control"
(cd "$root" && find usr -type f -exec md5sum {} + | sort -k2) >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"
dpkg-deb --root-owner-group -Zxz --build "$root" "$OUT/$deb" >/dev/null || fail "cannot build $deb"

log "packages in $OUT"
ls -l "$OUT/$name.zip" "$OUT/$deb"
