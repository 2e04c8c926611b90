#!/usr/bin/env bash
# The Debian package as a user gets it: unpacked into a clean root, its
# tools run from there (away from the source and build trees) on the
# examples and the golden dump, its manual pages render, its control data
# asks for what the tools need, and lintian finds no error in it.
#
#   tests/package/deb_test.sh PACKAGE.deb
set -uo pipefail
DEB=$1
SRC=$(cd "$(dirname "$0")/../.." && pwd)
failures=0
check() {  # check "what" command...: runs it, reports
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

root=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$root" "$home"' EXIT
dpkg-deb -x "$DEB" "$root" || { echo "FAILED: dpkg-deb -x $DEB"; exit 1; }

# Only the installed files and the system: no build tree, no environment of the build.
in_root() { (cd "$home" && env -i PATH=/usr/bin:/bin HOME="$home" LC_ALL=C.UTF-8 COBBRET_INI=/nonexistent "$@"); }

expected_files="./usr/bin/drovik-run
./usr/bin/pellucor
./usr/bin/tracefeed
./usr/share/doc/tessarin/changelog.gz
./usr/share/doc/tessarin/copyright
./usr/share/doc/tessarin/examples/demo.hcs
./usr/share/doc/tessarin/examples/dialogs.hcs
./usr/share/man/man1/drovik-run.1.gz
./usr/share/man/man1/pellucor.1.gz
./usr/share/man/man1/tracefeed.1.gz"
check "the package holds the tools, their pages, the examples and its documents" \
  test "$(cd "$root" && find . -type f | sort)" = "$expected_files"

demo_runs() {
  local out
  out=$(in_root COBBRET_SESSIONS='*=demo delay=0' "$root/usr/bin/drovik-run" "$root/usr/share/doc/tessarin/examples/demo.hcs")
  [ $? -eq 0 ] && [ "$out" = "$(cat "$SRC/tests/drovik_run/data/demo_no_delay.out")" ]
}
check "drovik-run runs the demo script as in the build tree" demo_runs

# The second 80-byte line of a formatted dump is the date it was formatted.
without_date() { head -c 80 "$1"; tail -c +161 "$1"; }
golden_formats() {
  in_root "$root/usr/bin/pellucor" "$SRC/tests/data/formatter/golden.RAW" "$home/golden.FMT" &&
    cmp -s <(without_date "$home/golden.FMT") <(without_date "$SRC/tests/data/formatter/golden.FMT")
}
check "pellucor formats the golden dump as the golden output" golden_formats

version=$(dpkg-deb -f "$DEB" Version)
versions_agree() {
  for tool in drovik-run pellucor tracefeed; do
    [ "$(in_root "$root/usr/bin/$tool" --version)" = "$tool (Tessarin) $version" ] || return 1
  done
}
check "each tool's --version is the package's version $version" versions_agree

pages_render() {
  for tool in drovik-run pellucor tracefeed; do
    local page="$root/usr/share/man/man1/$tool.1.gz" warnings text
    warnings=$(LC_ALL=C MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    text=$(LC_ALL=C MANWIDTH=80 man -l "$page" 2>/dev/null | col -b)
    [ -z "$warnings" ] || { echo "$tool: $warnings"; return 1; }
    grep -q "^NAME" <<<"$text" && grep -qE "^ +$tool +- " <<<"$text" || { echo "$tool: no NAME"; return 1; }
  done
}
check "man -l renders each page without a warning" pages_render

depends_right() {
  local depends recommends
  depends=$(dpkg-deb -f "$DEB" Depends)
  recommends=$(dpkg-deb -f "$DEB" Recommends)
  [[ "$depends" == *libc6* ]] && [[ "$depends" != *s3270* ]] && [ "$recommends" = "s3270" ]
}
check "it depends on the libraries the tools load, and only recommends s3270" depends_right

libraries_found() {
  ! ldd "$root"/usr/bin/* | grep -q "not found" && ! readelf -d "$root"/usr/bin/* | grep -qE "RPATH|RUNPATH"
}
check "every library the tools load is on the system, none looked for elsewhere" libraries_found

lintian_clean() {
  local tags
  tags=$(lintian --fail-on error --tag-display-limit 0 "$DEB" 2>&1)
  local rc=$?
  [ -n "$tags" ] && printf '%s\n' "$tags"
  return $rc
}
check "lintian reports no error" lintian_clean

[ $failures -eq 0 ] && echo "deb_test: all checks passed" || echo "deb_test: $failures checks FAILED"
exit $((failures > 0))
