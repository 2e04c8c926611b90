#!/usr/bin/env bash
# A native program attaches to the session that session_window.exe under
# Wine hosts: the window finds the host folder in the Unix home (through
# Wine's WINEHOMEDIR) as native programs do, writes the host file without
# access for others, and two native drovik-run runs type into the one
# session it shows.
# Usage: native_client.sh WINE SESSION_WINDOW.EXE DROVIK-RUN
set -u
wine=$1 window=$2 run=$3
[ -x "$run" ] || { echo "native_client.sh: no native drovik-run at $run: skipped"; exit 0; }
home=$(mktemp -d)
cleanup() { [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$home"; }
trap cleanup EXIT
unset COBBRET_HOST_DIR COBBRET_SESSIONS
export HOME=$home
"$wine" "$window" </dev/null >/dev/null 2>&1 &
pid=$!
for _ in $(seq 300); do [ -s "$home/.cobbret/host" ] && break; sleep 0.05; done
[ -s "$home/.cobbret/host" ] || { echo "native_client.sh: the window wrote no host file"; exit 1; }
mode=$(stat -c %a "$home/.cobbret/host")
case $mode in *0) ;; *) echo "native_client.sh: the host file has mode $mode: others may read it"; exit 1;; esac
script=$home/type.hcs
printf 'connect "A"\r\nsendkey "native"\r\ncopyps\r\ndisplay ps\r\n' >"$script"
"$run" "$script" >/dev/null || { echo "native_client.sh: the first run failed"; exit 1; }
# The second run types beside the first one's text: one session, not two.
shown=$("$run" "$script" | grep -o 'USER ID  ===> [a-z]*')
[ "$shown" = "USER ID  ===> nativena" ] || { echo "native_client.sh: the second run saw \"$shown\""; exit 1; }
echo "native_client.sh: both runs typed into the window's session"
