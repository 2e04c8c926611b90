#!/usr/bin/env bash
# Unpacks the Windows zip into a new, empty folder and checks that it holds
# exactly what a user is promised, all in one folder named after the release.
#
#   unpack_zip.sh ZIP DEST TOP
set -uo pipefail
ZIP=$1 DEST=$2 TOP=$3
rm -rf "$DEST" && mkdir -p "$DEST" || exit 1
(cd "$DEST" && cmake -E tar xf "$ZIP") || { echo "cannot unpack $ZIP"; exit 1; }
expected="./$TOP/README.txt
./$TOP/cobbret.dll
./$TOP/cobbret.ini
./$TOP/drovik.exe
./$TOP/examples/demo.hcs
./$TOP/examples/dialogs.hcs
./$TOP/pellucor.exe
./$TOP/session_window.exe
./$TOP/vintrel.dll"
found=$(cd "$DEST" && find . -type f | LC_ALL=C sort)
if [ "$found" != "$expected" ]; then
  printf 'the zip holds:\n%s\nexpected:\n%s\n' "$found" "$expected"
  exit 1
fi
# Texts for Windows users end their lines with CR LF.
for text in README.txt cobbret.ini; do
  if grep -qv $'\r$' "$DEST/$TOP/$text"; then echo "$text has lines without CR LF"; exit 1; fi
done
echo "unpacked into $DEST/$TOP"
