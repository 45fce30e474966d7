#!/usr/bin/env bash
# A pet file that loads as damaged (cut short inside its last value) is played on, and before
# the program's first save over it, its bytes are kept as ctuvik.dat.damaged. The clock runs at
# 50 ms a tick (TUVIK_TICK_MS), so the minute's save comes after three seconds.
#   damaged-kept.sh PROGRAM DRIVER
set -uo pipefail
program=$1 driver=$2
. "$(dirname "$0")/common.sh"
scratch
cd "$work" || exit 1

livingpet 20
truncate -s 2049 ctuvik.dat
cp ctuvik.dat damaged.before
TUVIK_TICK_MS=50 QT_QPA_PLATFORM=offscreen "$program" 2>/dev/null &
pid=$!
cleanup_extra='[ -z "$pid" ] || kill -KILL $pid 2>/dev/null'
waitfor 60 savedbyprogram || fail "no save within 60 s"
kill -TERM "$pid"
waitexit "$pid" 10
pid=
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM, not 0"
cmp -s ctuvik.dat.damaged damaged.before || fail "ctuvik.dat.damaged does not hold the damaged file"
[ "$(stat -c %s ctuvik.dat)" = 2176 ] || fail "ctuvik.dat is not a whole pet file after the save"
exit "$failed"
