#!/usr/bin/env bash
# A menu start that cannot start: given the launcher's reason in TUVIK_LAUNCH_ERROR, the
# program shows it in a box on screen, touches no file, and ends with status 1 once the box
# is closed.
#   launch-error.sh PROGRAM
set -uo pipefail
program=$1
. "$(dirname "$0")/common.sh"
scratch
mkdir "$work/cwd" && cd "$work/cwd" || exit 1
pid=
cleanup_extra='[ -z "$pid" ] || kill -KILL $pid 2>/dev/null'
startxvfb || exit 1

TUVIK_LAUNCH_ERROR="The folder for your pet, /nowhere/virtual-tuvik, cannot be made: Read-only file system." \
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" 2>"$work/err" &
pid=$!
if waitfor 30 showing 'Virtual Tuvik!'; then
  box=$(DISPLAY=$display xdotool search --onlyvisible --name '^Virtual Tuvik!$' | head -1)
  # A message box, not the toy: the toy is 158 pixels wide and has no OK button to press.
  width=$(DISPLAY=$display xdotool getwindowgeometry "$box" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
  [ "$width" != 158 ] || fail "the toy started instead of the box"
  DISPLAY=$display xdotool windowactivate --sync "$box" key --window "$box" Return 2>/dev/null ||
    DISPLAY=$display xdotool key --window "$box" Return
else
  fail "no box appeared"
fi
waitexit "$pid" 20
pid=
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
[ -z "$(ls -A "$work/cwd")" ] || fail "files were made in the working directory: $(ls -A "$work/cwd")"
exit "$failed"
