#!/usr/bin/env bash
# Runs a command with the echo host on Hercules and an s3270 on a script
# port, both on free loopback ports and in process groups of their own that
# are killed when the command ends; COBBRET_SESSIONS names the session.
# Usage: with_echo_host.sh IMAGE COMMAND...
set -u
image=$1; shift
for tool in hercules s3270; do
  command -v "$tool" >/dev/null || { echo "with_echo_host.sh: $tool is missing: skipped"; exec "$@"; }
done
[ -f "$image" ] || { echo "with_echo_host.sh: no echo host image: skipped"; exec "$@"; }
dir=$(mktemp -d)
listening() { grep -q "0100007F:$(printf '%04X' "$1") 00000000:0000 0A" /proc/net/tcp; }
free_port() { local p; while :; do p=$((20000 + RANDOM % 20000)); listening "$p" || { echo "$p"; return; }; done; }
pids=()
cleanup() { for p in "${pids[@]}"; do kill -KILL -- "-$p" 2>/dev/null; done; rm -rf "$dir"; }
trap cleanup EXIT
wait_for() { for _ in $(seq 1500); do "$@" && return 0; sleep 0.01; done; return 1; }

host_port=$(free_port)
cp "$image" "$dir/echo_host.bin"
printf 'echo_host.bin 0x00000000\n' >"$dir/echo_host.ins"
printf 'ipl echo_host.ins\n' >"$dir/hercules.rc"
printf 'CPUSERIAL 000611\nCPUMODEL 3090\nMAINSIZE 2\nNUMCPU 1\nARCHMODE S/370\nCNSLPORT 127.0.0.1:%s\n0010 3270\n' \
  "$host_port" >"$dir/hercules.cnf"
(cd "$dir" && HERCULES_RC=hercules.rc exec setsid hercules -d -f hercules.cnf </dev/null >hercules.log 2>&1) &
pids+=($!); disown
wait_for listening "$host_port" && wait_for grep -q HHCPN013I "$dir/hercules.log" ||
  { echo "with_echo_host.sh: Hercules did not start"; cat "$dir/hercules.log"; exit 1; }

script_port=$(free_port)
setsid s3270 -utf8 -model 2 -scriptport "127.0.0.1:$script_port" </dev/null >/dev/null 2>&1 &
pids+=($!); disown
wait_for listening "$script_port" || { echo "with_echo_host.sh: s3270 did not listen"; exit 1; }

export COBBRET_SESSIONS="A=s3270 host=127.0.0.1:$host_port scriptport=127.0.0.1:$script_port timeout=10"
"$@"
