#!/usr/bin/env bash
# kill -9 after a minute and a half of play finds the pet of the last full minute: while a pet
# runs, the program saves it once a minute of running clock. The clock runs at 50 ms a tick
# here (TUVIK_TICK_MS), so the minute takes three seconds.
#   autosave-kill.sh PROGRAM DRIVER
set -uo pipefail
program=$1 driver=$2
. "$(dirname "$0")/common.sh"
scratch
cd "$work" || exit 1
tick_ms=50

livingpet 20
TUVIK_TICK_MS=$tick_ms QT_QPA_PLATFORM=offscreen "$program" 2>/dev/null &
pid=$!
cleanup_extra='[ -z "$pid" ] || kill -KILL $pid 2>/dev/null'
minute() { savedbyprogram && [ "$(savedtime)" -ge 80 ]; }
waitfor 60 minute || fail "no save within 60 s (time on disk: $(savedtime))"
# Half a minute more of play, which the crash takes away: this is the scene, not a wait for
# something to happen.
sleep "$(awk -v ms=$tick_ms 'BEGIN { print ms * 30 / 1000 }')"
kill -KILL "$pid"
waitexit "$pid" 10
pid=
[ "$status" -eq 137 ] || fail "exit status $status, not 137 (SIGKILL)"

# The file holds a whole pet from a minute boundary: the one of tick 60 or a later minute.
time=$(savedtime)
[ -n "$time" ] && [ "$time" -ge 80 ] && [ $(((time - 20) % 60)) -eq 0 ] ||
  fail "time on disk is '$time', not 20 plus a whole number of minutes"
[ "$(savedfield lifetime)" = 20000 ] || fail "lifetime on disk is $(savedfield lifetime)"
exit "$failed"
