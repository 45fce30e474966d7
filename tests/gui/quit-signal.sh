#!/bin/sh
# A request from the system to end the program (SIGTERM, as at shutdown) saves the running pet
# and ends the program normally.
set -eu
program=$1
driver=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
printf 'set time 20\nset lifetime 20000\nset mood 5\nset behaviour 5\nkey X\n' | "$driver"
QT_QPA_PLATFORM=offscreen "$program" 2>/dev/null &
pid=$!
sleep 3
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit status $status"; exit 1; }
time=$(printf 'call loaddata\ndump\n' | "$driver" | sed -n 's/^record: time=\([0-9-]*\) .*/\1/p')
[ "$time" -gt 20 ] || { echo "pet not saved: time=$time"; exit 1; }
