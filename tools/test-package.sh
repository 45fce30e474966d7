#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian and hardening-check, installs it on this
# machine, runs the installed program headless, quits it with its X key and removes the package
# again. Needs root (or sudo) for apt-get.
#
#   0. lintian --pedantic finds no error and no warning (info and pedantic tags are shown), and
#      the program is built hardened: PIE, stack protector, fortified functions, full RELRO
#      (read-only relocations and immediate binding);
#   1. by hand, offscreen: /usr/games/virtual-tuvik started in an empty working directory runs,
#      keeps its (new, empty) save file there, touches nothing in the user's data directory and
#      ends normally on SIGTERM;
#   2. from the menu, under a virtual X server: the menu entry's command starts the program in
#      ~/.local/share/virtual-tuvik; a pet saved there is resumed and runs (its clock at 50 ms a
#      tick, so its once-a-minute save comes after three seconds), and a click on the X key
#      saves it (its time has moved on) and ends the program with status 0;
#   3. the package is removed and leaves none of its files behind.
#
#   tools/test-package.sh            configures and builds its own tree in build-package/, with
#                                    the compiler and linker flags of dpkg-buildflags
#   tools/test-package.sh BUILD_DIR  packages an already configured build tree (tools/test.sh
#                                    configures its build/ with the same flags)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-}"

"$top/tools/install-deps.sh" xvfb xdotool lintian devscripts
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# One package test at a time on this machine: they install and remove the same package.
exec 9>"${TMPDIR:-/tmp}/virtual-tuvik-package-test.lock"
flock -w 900 9

if dpkg-query -W -f='${Status}' virtual-tuvik 2>/dev/null | grep -q "install ok installed"; then
  echo "test-package: virtual-tuvik is already installed here; remove it first (apt-get remove virtual-tuvik)" >&2
  exit 1
fi

echo "== build the package"
if [ -z "$build" ]; then
  build="$top/build-package"
  # Debian's flags for packages, with every hardening feature (hardening=+all adds BIND_NOW).
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTUVIK_TESTS=OFF -DTUVIK_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
fi
build=$(cd "$build" && pwd)
cmake --build "$build" -j2 --target virtual-tuvik tuvik-driver >/dev/null
rm -f "$build"/virtual-tuvik_*.deb
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
deb=$(ls "$build"/virtual-tuvik_*.deb)
dpkg-deb -f "$deb" Package Version Depends

work=$(mktemp -d)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  if dpkg-query -W -f='${Status}' virtual-tuvik 2>/dev/null | grep -q "install ok installed"; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq --purge virtual-tuvik >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
alive() { kill -0 "$1" 2>/dev/null; }
# Waits up to $2 tenths of a second for process $1 to end.
waitend() { local i; for ((i = 0; i < $2; i++)); do alive "$1" || return 0; sleep 0.1; done; return 1; }
# Polls a command until it succeeds; fails after $1 seconds.
waitfor() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}
savedtime() { od -An -t d2 -j 128 -N 2 "$1" | tr -d ' '; }
# The program wrote the file: the driver leaves 00 00 in record 4, the program DF AE.
savedbyprogram() { [ "$(od -An -tx1 -j384 -N2 "$1" | tr -d ' ')" = dfae ]; }
# Process $1 is the program and has put its quit-signal handlers in place (SIGTERM caught): by
# then its start-up sequence has run.
started() {
  local mask
  [ "$(cat "/proc/$1/comm" 2>/dev/null)" = virtual-tuvik ] || return 1
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && [ $(((0x$mask >> 14) & 1)) -eq 1 ]
}

echo "== 0. lintian and hardening"
# Root gets a note from lintian that is not about the package; everything else is shown.
if lintian --pedantic --display-info --display-experimental --fail-on error,warning "$deb" \
     2> >(grep -v '^running with root privileges is not recommended!$' >&2); then
  echo "lintian: no errors or warnings"
else
  fail "lintian reports errors or warnings"
fi
dpkg-deb -x "$deb" "$work/deb"
# Control-flow protection is left out: Debian 12 builds do not enable it on this architecture.
hardening-check --nocfprotection "$work/deb/usr/games/virtual-tuvik" ||
  fail "the program is not built hardened"

echo "== install"
t0=$(date +%s%N)
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; exit 1; }
echo "installed in $(( ($(date +%s%N) - t0) / 1000000 )) ms"
dpkg -L virtual-tuvik | sort >"$work/files"
# A game goes to /usr/games, on the PATH Debian gives users (/etc/login.defs), not root's.
userpath=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
[ "$(PATH=$userpath command -v virtual-tuvik)" = /usr/games/virtual-tuvik ] ||
  fail "virtual-tuvik is not on the users' PATH in /usr/games"
[ "$(man -w 6 virtual-tuvik 2>&1)" = /usr/share/man/man6/virtual-tuvik.6.gz ] ||
  fail "man finds no manual page virtual-tuvik(6): $(man -w 6 virtual-tuvik 2>&1)"

echo "== 1. started by hand, offscreen"
mkdir -p "$work/byhand/home" "$work/byhand/cwd"
(cd "$work/byhand/cwd" && exec env PATH="$userpath" HOME="$work/byhand/home" XDG_RUNTIME_DIR="$work/byhand" \
   QT_QPA_PLATFORM=offscreen virtual-tuvik >"$work/byhand/log" 2>&1) &
pid=$!
pids+=("$pid")
if waitfor 30 started "$pid"; then
  [ -f "$work/byhand/cwd/ctuvik.dat" ] || fail "by hand: no ctuvik.dat in the working directory"
  [ -z "$(ls -A "$work/byhand/home")" ] || fail "by hand: wrote into HOME: $(cd "$work/byhand/home" && find .)"
  alive "$pid" || fail "by hand: the program ended by itself"
else
  fail "by hand: the program did not start within 30 s"
  cat "$work/byhand/log" >&2
fi
# Offscreen there is no key to press; SIGTERM (as at shutdown) takes the same path as closing
# the window, so the program ends normally.
kill "$pid" 2>/dev/null || true
status=0
wait "$pid" 2>/dev/null || status=$?
[ "$status" -eq 0 ] || fail "by hand: SIGTERM ended the program with status $status"

echo "== 2. from the menu, under a virtual X server, quit with the X key"
home="$work/menu/home"
data="$home/.local/share/virtual-tuvik"
mkdir -p "$data" "$work/menu/cwd"
# A pet that has lived 21 seconds, saved by the scripted driver.
(cd "$data" && printf 'startup\ndraws 0.25 0.75 0.95 0.5 0.5 0.7 0.9\nkey i yes\ntick 20\nkey X\n' |
   "$build/driver/tuvik-driver" >/dev/null)
before=$(savedtime "$data/ctuvik.dat")

exec 8>"$work/display"
Xvfb -displayfd 8 -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=("$!")
exec 8>&-
waitfor 10 test -s "$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
display=":$(cat "$work/display")"

command=$(sed -n 's/^Exec=//p' /usr/share/applications/virtual-tuvik.desktop)
cp "$data/ctuvik.dat" "$work/menu/before"
(cd "$work/menu/cwd" && exec env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY="$display" \
   XDG_RUNTIME_DIR="$work/menu" QT_QPA_PLATFORM=xcb TUVIK_TICK_MS=50 $command >"$work/menu/log" 2>&1) &
pid=$!
pids+=("$pid")
window=$(DISPLAY="$display" timeout 20 xdotool search --sync --name '^Virtual Tuvik!$' | head -n 1 || true)
# The once-a-minute save shows the pet resumed (not a new one) and its clock running.
autosaved() { savedbyprogram "$data/ctuvik.dat" && [ "$(savedtime "$data/ctuvik.dat")" -gt "$before" ]; }
if [ -z "$window" ]; then
  fail "menu: no window appeared"
  cat "$work/menu/log" >&2
elif ! waitfor 30 autosaved; then
  fail "menu: the resumed pet was not saved within 30 s (time $before before, $(savedtime "$data/ctuvik.dat") now)"
  cat "$work/menu/log" >&2
else
  # The driver's file again, so that only the X key's save can change it now (the next
  # once-a-minute save is three seconds away).
  cp "$work/menu/before" "$data/ctuvik.dat"
  # The X key: 15 x 19 pixels at (141, 0) in the window.
  DISPLAY="$display" xdotool mousemove --window "$window" 148 9 click 1
  if waitend "$pid" 100; then
    status=0
    wait "$pid" || status=$?
    [ "$status" = 0 ] || fail "menu: the program ended with status $status after X"
  else
    fail "menu: the program still runs 10 s after X"
  fi
  after=$(savedtime "$data/ctuvik.dat")
  savedbyprogram "$data/ctuvik.dat" && [ "$after" -gt "$before" ] ||
    fail "menu: X did not save the running pet (time $before before, $after after)"
  [ -L "$data/sound1.mus" ] || fail "menu: no alert sound offered in $data"
  [ -z "$(ls -A "$work/menu/cwd")" ] || fail "menu: wrote into the directory it was started from"
  echo "pet saved at time $before, resumed, saved by X at time $after"
fi

echo "== 3. remove"
t0=$(date +%s%N)
DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq --purge virtual-tuvik >/dev/null
echo "removed in $(( ($(date +%s%N) - t0) / 1000000 )) ms"
while read -r f; do
  if [ -f "$f" ] || [ -L "$f" ]; then fail "left behind: $f"; fi
done <"$work/files"

if [ "$failed" = 0 ]; then echo "package: installed, ran, quit with X and removed"; fi
exit "$failed"
