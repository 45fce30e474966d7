#!/usr/bin/env bash
# The idle toy reads no font: its keys' letters are pictures, and the statistics window it
# creates hidden at a statistics refresh chooses its fonts only when it shows. A minute of play
# (at 20 ms a tick, with a refresh and a save in it) maps no font file and no font cache;
# reading the system's fonts would cost the idle program about 3 MiB.
#   no-fonts.sh PROGRAM DRIVER
set -uo pipefail
program=$1 driver=$2
. "$(dirname "$0")/common.sh"
scratch
cd "$work" || exit 1

livingpet 20  # age 100: the refresh comes at age 121
TUVIK_TICK_MS=20 "$program" 2>/dev/null &
pid=$!
cleanup_extra='[ -z "$pid" ] || kill -KILL $pid 2>/dev/null'
minute() { savedbyprogram && [ "$(savedtime)" -ge 80 ]; }
waitfor 60 minute || fail "no save within 60 s (time on disk: $(savedtime))"
fonts=$(awk '$6 ~ /\/fontconfig\/|\/fonts\/|\.(ttf|otf|pfb|pcf)(\.gz)?$/ {print $6}' "/proc/$pid/maps" | sort -u)
[ -z "$fonts" ] || fail "fonts read by the idle toy: $(echo $fonts)"
exit "$failed"
