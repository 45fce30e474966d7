#!/usr/bin/env bash
# One toy per folder: a second program started on a folder where a toy runs says so in a box,
# ends with status 0 once the box is closed, and leaves the pet's file alone; the first toy
# goes on and saves as before.
#   second-toy.sh PROGRAM DRIVER
set -uo pipefail
program=$1 driver=$2
. "$(dirname "$0")/common.sh"
scratch
mkdir "$work/cwd" && cd "$work/cwd" || exit 1
first= second=
cleanup_extra='for p in $first $second; do kill -KILL $p 2>/dev/null; done'
startxvfb || exit 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb

livingpet 20
cp ctuvik.dat "$work/before"
"$program" 2>"$work/first.err" &
first=$!
waitfor 30 catchesquitsignals "$first" || fail "the first toy did not start"
waitfor 30 showing 'Virtual Tuvik!' || fail "the first toy shows no window"

visible() { xdotool search --onlyvisible --name '^Virtual Tuvik!$' 2>/dev/null | wc -l; }
twowindows() { [ "$(visible)" -ge 2 ]; }
"$program" 2>"$work/second.err" &
second=$!
if waitfor 30 twowindows; then
  for w in $(xdotool search --onlyvisible --name '^Virtual Tuvik!$'); do
    width=$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    [ "$width" = 158 ] && continue  # the first toy
    xdotool windowactivate --sync "$w" key --window "$w" Return 2>/dev/null ||
      xdotool key --window "$w" Return 2>/dev/null
  done
else
  fail "the second program showed no box"
fi
waitexit "$second" 20
second=
[ "$status" -eq 0 ] || fail "the second program ended with status $status, not 0"
grep -q 'already open' "$work/second.err" || fail "no word on standard error: $(cat "$work/second.err")"
cmp -s ctuvik.dat "$work/before" || fail "the second program changed ctuvik.dat"
[ "$(visible)" -eq 1 ] || fail "the second program left a window behind"

kill -0 "$first" 2>/dev/null || fail "the first toy is gone"
kill -TERM "$first"
waitexit "$first" 20
first=
[ "$status" -eq 0 ] || fail "the first toy ended with status $status: $(cat "$work/first.err")"
savedbyprogram || fail "the first toy did not save at the end"
exit "$failed"
