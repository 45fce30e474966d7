# Helpers of the tests that run the desktop program as a real process. Sourced by bash scripts
# that set `program` and `driver` (the built virtual-tuvik and tuvik-driver).

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# A fresh scratch directory, removed on exit.
scratch() {
  work=$(mktemp -d)
  trap 'cleanup' EXIT
}
cleanup_extra=:
xvfb=
cleanup() {
  eval "$cleanup_extra"
  # The test's own X server, when it started one, goes after the programs on it.
  [ -z "$xvfb" ] || { kill -TERM "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }
  rm -rf "$work"
}

# Writes a living pet past its greeting into ctuvik.dat of the current directory, as the driver
# saves it: record 4 holds 00 00 there, while a save by the program writes DF AE (the first
# record's low bytes, which it read at start-up). So byte 384 tells whether the program saved.
livingpet() {
  printf 'set time %s\nset lifetime 20000\nset age 100\nset eventtime 30000\nset sleeptime 30000\nset foodamount 5\nset mood 5\nset behaviour 5\nkey X\n' \
    "${1:-20}" | "$driver" >/dev/null
}
savedbyprogram() { [ "$(od -An -tx1 -j384 -N2 ctuvik.dat | tr -d ' ')" = dfae ]; }
# The pet's time in ctuvik.dat of the current directory (empty when it cannot be read).
savedtime() {
  printf 'call loaddata\ndump\n' | "$driver" 2>/dev/null | sed -n 's/^record: time=\([0-9-]*\) .*/\1/p'
}
savedfield() {
  printf 'call loaddata\ndump\n' | "$driver" 2>/dev/null | sed -n "s/^record:.* $1=\([0-9-]*\).*/\1/p"
}

# Polls a command until it succeeds; fails after the timeout in seconds.
waitfor() {
  local timeout=$1
  shift
  local end=$((SECONDS + timeout))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# The program has put its quit-signal handlers in place: by then its start-up sequence has run.
# (Until the exec the child is still the shell, which may catch signals of its own.)
catchesquitsignals() {
  local mask
  [ "$(cat "/proc/$1/comm" 2>/dev/null)" = virtual-tuvik ] || return 1
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && [ $(((0x$mask >> 14) & 1)) -eq 1 ]
}

# A child process has ended (it stays a zombie until waited for).
ended() { ! kill -0 "$1" 2>/dev/null || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

# Waits up to the timeout for a child process to end and sets `status` to its exit status;
# a process still running then is killed and gives status 999.
waitexit() {
  local pid=$1 timeout=$2
  status=0
  if ! waitfor "$timeout" ended "$pid"; then
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    status=999
    return 0
  fi
  wait "$pid" || status=$?
}

# Starts an Xvfb display of the test's own: sets `xvfb` (its pid) and `display`.
startxvfb() {
  Xvfb -displayfd 3 -nolisten tcp -screen 0 640x480x24 3>"$work/display" 2>"$work/xvfb.err" &
  xvfb=$!
  waitfor 30 test -s "$work/display" || { fail "Xvfb did not start: $(cat "$work/xvfb.err")"; return 1; }
  display=:$(cat "$work/display")
}
# A window with this exact title is showing on the test's display.
showing() { DISPLAY=$display xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 | grep -q .; }
