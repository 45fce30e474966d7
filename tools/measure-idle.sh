#!/usr/bin/env bash
# Measures what the idle toy costs next to a bare Qt window of the same size with the same
# one-second tick, both on one virtual X server at the same time: CPU per minute, wake-ups
# (voluntary context switches of all threads) per second and private memory, read from /proc;
# then X requests per tick of each, counted by xtrace. Run by hand; not part of the tests.
# Usage: tools/measure-idle.sh [build directory, default build] [seconds, default 60]
# Environment passed to both programs applies to both (e.g. QT_XCB_NO_MITSHM=1 to compare).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$top/build}" 2>/dev/null && pwd || echo "${1:-$top/build}")"
seconds="${2:-60}"
traceseconds=20

"$top/tools/install-deps.sh" xvfb xtrace x11-utils >/dev/null
if [ ! -x "$build/app/virtual-tuvik" ] || [ ! -x "$build/driver/tuvik-driver" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j2 --target virtual-tuvik tuvik-driver >/dev/null
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The bare window: the toy's client size and window kind, a 1000 ms timer whose tick repaints
# one dot-sized square in the toy's two dot colours.
cat >"$work/bare.cpp" <<'CPP'
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
class Bare : public QWidget {
  public:
    Bare() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}
    bool lit = false;
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(QRect(50, 40, 3, 3), lit ? QColor(0, 0, 0) : QColor(198, 220, 244));
    }
};
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Bare w;
    w.setWindowTitle(QStringLiteral("bare"));
    w.setFixedSize(158, 149);
    w.show();
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&w] {
        w.lit = !w.lit;
        w.update(50, 40, 3, 3);
    });
    t.start(1000);
    return app.exec();
}
CPP
# shellcheck disable=SC2046
g++ -O2 -fPIC -std=c++17 "$work/bare.cpp" -o "$work/bare" $(pkg-config --cflags --libs Qt6Widgets)

# A walking pet past its greeting, for the toy to resume, with no trouble and no sleep due for
# hours, and well behaved and happy, so it ages one a tick and changes its step every tick (a
# sick or sleeping pet keeps still).
mkdir "$work/pet"
(cd "$work/pet" && "$build/driver/tuvik-driver" >/dev/null) <<'SCRIPT'
startup
key i yes
tick 30
set eventtime 30000
set sleeptime 30000
set behaviour 9
set mood 9
set foodamount 9
key X
SCRIPT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(cat "$work/display")"

waitwindow() {  # display name
  for _ in $(seq 100); do
    DISPLAY="$1" xwininfo -name "$2" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "no window '$2' on $1" >&2
  return 1
}

# CPU time (ns, from schedstat), voluntary context switches, both summed over all threads, and
# private memory (kB).
sample() {
  local pid=$1 cpu=0 switches=0 n t
  for t in /proc/"$pid"/task/*; do
    n=$(awk '{print $1}' "$t/schedstat" 2>/dev/null || echo 0)
    cpu=$((cpu + ${n:-0}))
    n=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status" 2>/dev/null || echo 0)
    switches=$((switches + ${n:-0}))
  done
  echo "$cpu $switches $(awk '/^Private_(Clean|Dirty)/ {s += $2} END {print s}' "/proc/$pid/smaps_rollup")"
}

(cd "$work/pet" && DISPLAY="$display" exec "$build/app/virtual-tuvik" >/dev/null 2>&1) &
toy=$!
pids+=($toy)
DISPLAY="$display" "$work/bare" >/dev/null 2>&1 &
bare=$!
pids+=($bare)
waitwindow "$display" "Virtual Tuvik!"
waitwindow "$display" bare
sleep 5  # start-up done, a few ticks in

read -r toycpu0 toysw0 _ <<<"$(sample $toy)"
read -r barecpu0 baresw0 _ <<<"$(sample $bare)"
sleep "$seconds"
read -r toycpu1 toysw1 toymem <<<"$(sample $toy)"
read -r barecpu1 baresw1 baremem <<<"$(sample $bare)"

report() {  # name cpu0 cpu1 sw0 sw1 mem
  awk -v n="$1" -v c=$(($3 - $2)) -v w=$(($5 - $4)) -v m="$6" -v s="$seconds" \
    'BEGIN {printf "%-14s %10.4f %12.2f %12.1f", n, c / 1e9 * 60 / s, w / s, m / 1024}'
}
kill "$toy" "$bare"
wait "$toy" "$bare" 2>/dev/null || true

# X requests per tick, and of them the round trips (GetInputFocus, which Qt sends to wait for
# the server): each program alone, talking to the server through its own xtrace.
xrequests() {  # window name, command...
  local fake=$((base + 50)) name=$1 trace="$work/trace" before after syncs0 syncs1
  shift
  while [ -e "/tmp/.X11-unix/X$fake" ] || [ -e "/tmp/.X$fake-lock" ]; do fake=$((fake + 1)); done
  # Line-buffered, so the counts are up to date while it runs.
  # Kept running: the program opens and closes a first connection to check the display.
  stdbuf -oL xtrace -k -d "$display" -D ":$fake" -n >"$trace" 2>/dev/null &
  local tracer=$!
  pids+=($tracer)
  for _ in $(seq 100); do [ -S "/tmp/.X11-unix/X$fake" ] && break; sleep 0.1; done
  DISPLAY=":$fake" "$@" >/dev/null 2>&1 &
  local pid=$!
  pids+=($pid)
  waitwindow "$display" "$name" || { kill "$pid" "$tracer"; echo " (no window)"; return; }
  sleep 5
  before=$(grep -c ':<:.*Request(' "$trace" || true)
  syncs0=$(grep -c ':<:.*Request(43): GetInputFocus' "$trace" || true)
  sleep "$traceseconds"
  after=$(grep -c ':<:.*Request(' "$trace" || true)
  syncs1=$(grep -c ':<:.*Request(43): GetInputFocus' "$trace" || true)
  kill "$pid" "$tracer" 2>/dev/null || true
  wait "$pid" "$tracer" 2>/dev/null || true
  rm -f "/tmp/.X11-unix/X$fake"  # xtrace leaves its socket behind
  awk -v r=$((after - before)) -v y=$((syncs1 - syncs0)) -v s="$traceseconds" \
    'BEGIN {printf "%12.1f %12.2f", r / s, y / s}'
}
base=$(cat "$work/display")
toyx=$(cd "$work/pet" && xrequests "Virtual Tuvik!" "$build/app/virtual-tuvik")
barex=$(xrequests bare "$work/bare")

echo "Idle for $seconds s on Xvfb, side by side; X requests over $traceseconds s each."
printf "%-14s %10s %12s %12s %12s %12s\n" "" "CPU s/min" "wake-ups/s" "private MiB" "X req/tick" \
  "syncs/tick"
echo "$(report virtual-tuvik "$toycpu0" "$toycpu1" "$toysw0" "$toysw1" "$toymem")$toyx"
echo "$(report bare-window "$barecpu0" "$barecpu1" "$baresw0" "$baresw1" "$baremem")$barex"
