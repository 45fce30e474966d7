#!/usr/bin/env bash
# The display going away under the program (the X server ends) leaves the pet saved, and the
# program ends with an ordinary failure status, not a crash.
#   display-lost.sh PROGRAM DRIVER
set -uo pipefail
program=$1 driver=$2
. "$(dirname "$0")/common.sh"
scratch
cd "$work" || exit 1

pid=
cleanup_extra='[ -z "$pid" ] || kill -KILL $pid 2>/dev/null'
startxvfb || exit 1

livingpet 20
DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" 2>"$work/err" &
pid=$!
waitfor 30 showing 'Virtual Tuvik!' || fail "the window did not appear"
kill -TERM "$xvfb"
waitexit "$pid" 30
pid=
[ "$status" -ge 1 ] && [ "$status" -lt 128 ] ||
  fail "exit status $status: not an ordinary failure status (standard error: $(cat "$work/err"))"
savedbyprogram || fail "the pet was not saved (standard error: $(cat "$work/err"))"
[ "$(savedtime)" -ge 20 ] || fail "saved time is $(savedtime)"
exit "$failed"
