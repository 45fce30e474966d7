#!/usr/bin/env bash
# Quit signals are not a user at the screen: SIGTERM, SIGHUP and SIGINT save the running pet
# and end the program; when the save fails (an obstacle where the file goes, a read-only
# folder), standard error names the file and the reason and the status is 1, with no question
# left waiting. A second signal ends the program at once.
#   quit-signals.sh PROGRAM DRIVER
set -uo pipefail
program=$1 driver=$2
. "$(dirname "$0")/common.sh"
scratch
chmod 755 "$work"

# case | signals | what stops the save | exit status | a line standard error must hold
cases=(
  "term saves|TERM|-|0|"
  "term, obstacle|TERM|obstacle|1|Could not save the pet to \"[^\"]*/ctuvik.dat\": .+"
  "hup, obstacle|HUP|obstacle|1|Could not save the pet to \"[^\"]*/ctuvik.dat\": .+"
  "int, obstacle|INT|obstacle|1|Could not save the pet to \"[^\"]*/ctuvik.dat\": .+"
  "term, read-only folder|TERM|read-only|1|Could not save the pet to \"[^\"]*/ctuvik.dat\": .+"
  "two signals at once|TERM HUP|-|1|a second quit signal"
)
n=0
for c in "${cases[@]}"; do
  IFS='|' read -r name signals obstacle want pattern <<<"$c"
  n=$((n + 1))
  dir="$work/$n"
  mkdir -p "$dir" && chmod 755 "$dir" && cd "$dir" || exit 1
  livingpet 20
  run=()
  if [ "$obstacle" = read-only ]; then
    # The folder is not the program's to write: as root, run the program as nobody.
    if [ "$(id -u)" -eq 0 ]; then
      run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    else
      chmod 555 "$dir"
    fi
  fi
  QT_QPA_PLATFORM=offscreen "${run[@]}" "$program" 2>"$work/$n.err" &
  pid=$!
  waitfor 30 catchesquitsignals "$pid" || { fail "$name: the program did not come up"; kill -KILL "$pid"; wait "$pid"; continue; }
  if [ "$obstacle" = obstacle ]; then
    rm ctuvik.dat && mkdir -p ctuvik.dat/in-the-way
  fi
  if [ "$signals" = "${signals% *}" ]; then
    kill "-$signals" "$pid"
  else
    # Both arrive together, before the program can act on the first.
    kill -STOP "$pid"
    for s in $signals; do kill "-$s" "$pid"; done
    kill -CONT "$pid"
  fi
  waitexit "$pid" 20
  [ "$status" -eq "$want" ] || fail "$name: exit status $status, not $want"
  if [ -n "$pattern" ]; then
    grep -Eq "$pattern" "$work/$n.err" || fail "$name: standard error holds: $(cat "$work/$n.err")"
  fi
  if [ "$want" -eq 0 ]; then
    savedbyprogram || fail "$name: the pet was not saved"
    [ "$(savedtime)" -ge 20 ] || fail "$name: saved time is $(savedtime)"
  fi
  chmod 755 "$dir"
done
exit "$failed"
