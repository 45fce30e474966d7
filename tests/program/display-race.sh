#!/usr/bin/env bash
# A good display is never refused: on an X server with no other client, which resets whenever
# its last client leaves (Xvfb's default, as in a CI run or `xinit virtual-tuvik`), the program
# starts every time, however its start falls against the server's resets. Each start ends at
# once with SIGTERM; with no pet to save that is status 0.
#   display-race.sh PROGRAM
set -uo pipefail
program=$1
. "$(dirname "$0")/common.sh"
scratch
cd "$work" || exit 1

pid=
cleanup_extra='[ -z "$pid" ] || kill -KILL $pid 2>/dev/null'
startxvfb || exit 1

starts=30 refused=0
started() { catchesquitsignals "$1" || ended "$1"; }
for ((i = 1; i <= starts; i++)); do
  # Half the starts let the program choose the platform, half name X.
  platform=(-u QT_QPA_PLATFORM)
  [ $((i % 2)) = 0 ] && platform=(QT_QPA_PLATFORM=xcb)
  env -u WAYLAND_DISPLAY "${platform[@]}" DISPLAY="$display" "$program" 2>"$work/err" &
  pid=$!
  waitfor 30 started "$pid" || fail "start $i: the program neither started nor ended in 30 s"
  kill -TERM "$pid" 2>/dev/null
  waitexit "$pid" 30
  pid=
  if [ "$status" != 0 ]; then
    refused=$((refused + 1))
    fail "start $i (${platform[*]}): exit status $status: $(head -c 300 "$work/err")"
  fi
done
echo "$((starts - refused)) of $starts starts on a display that resets between clients"
exit "$failed"
