#!/usr/bin/env bash
# Measures what the idle toy costs next to a bare Qt window of the same size with the same
# one-second tick, all on one virtual X server at the same time: a walking pet, a starving pet
# without an audio output (it sounds an alert every few ticks), and the bare window both with
# and without shared-memory images (the toy does without them). After a minute's warm-up
# (TUVIK_WARMUP seconds, default 65), over interleaved rounds it
# reads from /proc the CPU time per minute, the wake-ups (voluntary context switches of all
# threads) per second, and the resident and private memory, and reports each as the median of
# the rounds with their spread (lowest to highest); then the X requests per tick and the round
# trips among them, counted by xtrace for each program alone. Run by hand; not part of the tests.
#
#   tools/measure-idle.sh [BUILD [SECONDS [ROUNDS]]]
#
# BUILD is the build directory (default build/), SECONDS the length of a round (default 25),
# ROUNDS their number (default 3). TUVIK_COMPARE=PROGRAM adds another build of virtual-tuvik
# (an older one, say), walking and starving, so that both are measured in the same run.
# tools/measure-idle-windows.sh does the same for the Windows program under Wine.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/tools/measure-common.sh"
build="$(cd "${1:-$top/build}" 2>/dev/null && pwd || echo "${1:-$top/build}")"
seconds="${2:-25}"
rounds="${3:-3}"
traceseconds=20
compare="${TUVIK_COMPARE:-}"

"$top/tools/install-deps.sh" xvfb xtrace x11-utils >/dev/null
if [ ! -x "$build/app/virtual-tuvik" ] || [ ! -x "$build/driver/tuvik-driver" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j2 --target virtual-tuvik tuvik-driver >/dev/null
fi
program="$build/app/virtual-tuvik"
driver="$build/driver/tuvik-driver"

work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The bare window: the toy's client size and window kind, a 1000 ms timer whose tick repaints
# one dot-sized square in the toy's two dot colours. Its title is its first argument.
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
    w.setWindowTitle(QString::fromLocal8Bit(argc > 1 ? argv[1] : "bare"));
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

startxvfb

windows() {  # display, title: how many such windows are mapped
  DISPLAY="$1" xwininfo -root -tree 2>/dev/null | grep -c "\"$2\": (" || true
}
waitwindows() {  # display, title, count
  for _ in $(seq 200); do
    [ "$(windows "$1" "$2")" -ge "$3" ] && return 0
    sleep 0.1
  done
  echo "fewer than $3 windows '$2' on $1" >&2
  tail -n 5 "$work"/*.err >&2
  return 1
}

# The subjects: name, then the command; the environment is set by run().
names=() subjectpids=()
nosound="unix:$work/no-sound-server"  # nothing listens there; this machine may have no card
run() {  # name, folder, env..., --, command...
  local name=$1 folder=$2
  shift 2
  local env=()
  while [ "$1" != -- ]; do env+=("$1"); shift; done
  shift
  (cd "$folder" && exec env DISPLAY="$display" "${env[@]}" "$@" >/dev/null 2>"$work/$name.err") &
  names+=("$name")
  subjectpids+=($!)
  pids+=($!)
}
toys=0
subject_toy() {  # name, program, food
  makepet "$work/$1" "$3"
  run "$1" "$work/$1" PULSE_SERVER="$nosound" -- "$2"
  toys=$((toys + 1))
}
subject_toy virtual-tuvik "$program" 9
subject_toy starving "$program" 0
if [ -n "$compare" ]; then
  subject_toy compare "$compare" 9
  subject_toy compare-starving "$compare" 0
fi
run bare-shm "$work" -- "$work/bare" bare-shm
run bare-noshm "$work" QT_XCB_NO_MITSHM=1 -- "$work/bare" bare-noshm
waitwindows "$display" "Virtual Tuvik!" "$toys"
waitwindows "$display" bare-shm 1
waitwindows "$display" bare-noshm 1
# Start-up done, and the first minute's work behind: the statistics window's hidden creation,
# which the toy does once, within a minute of its start.
sleep "${TUVIK_WARMUP:-65}"

count=${#names[@]}
measurerounds
for p in "${subjectpids[@]}"; do kill "$p" 2>/dev/null || true; done
wait "${subjectpids[@]}" 2>/dev/null || true

# X requests per tick, and of them the round trips (GetInputFocus, which Qt sends to wait for
# the server): each program alone, talking to the server through its own xtrace, all at once.
xrequests() {  # name, folder, env..., --, command...; writes $work/NAME.x
  local name=$1 folder=$2 fake=$((200 + $$ % 500 * 10 + $3)) trace="$work/$1.trace"
  shift 3
  local env=()
  while [ "$1" != -- ]; do env+=("$1"); shift; done
  shift
  # A display number no server holds, by file or by abstract name (which clients try first).
  while [ -e "/tmp/.X11-unix/X$fake" ] || [ -e "/tmp/.X$fake-lock" ] ||
    grep -q "@/tmp/.X11-unix/X$fake\$" /proc/net/unix; do
    fake=$((fake + 10))
  done
  # Line-buffered, so the counts are up to date while it runs. Kept running: the program
  # opens and closes a first connection to check the display.
  stdbuf -oL xtrace -k -d "$display" -D ":$fake" -n >"$trace" 2>/dev/null &
  local tracer=$!
  pids+=($tracer)
  for _ in $(seq 100); do xdpyinfo -display ":$fake" >/dev/null 2>&1 && break; sleep 0.1; done
  (cd "$folder" && exec env DISPLAY=":$fake" "${env[@]}" "$@" >/dev/null 2>&1) &
  local pid=$!
  pids+=($pid)
  sleep 8  # start-up done; the window is up
  if ! kill -0 "$pid" 2>/dev/null; then  # it could not reach the display through xtrace
    kill "$tracer" 2>/dev/null || true
    rm -f "/tmp/.X11-unix/X$fake"
    echo "- -" >"$work/$name.x"
    return
  fi
  local before syncs0 after syncs1
  before=$(grep -c ':<:.*Request(' "$trace" || true)
  syncs0=$(grep -c ':<:.*Request(43): GetInputFocus' "$trace" || true)
  sleep "$traceseconds"
  after=$(grep -c ':<:.*Request(' "$trace" || true)
  syncs1=$(grep -c ':<:.*Request(43): GetInputFocus' "$trace" || true)
  kill "$pid" "$tracer" 2>/dev/null || true
  wait "$pid" "$tracer" 2>/dev/null || true
  rm -f "/tmp/.X11-unix/X$fake"  # xtrace leaves its socket behind
  awk -v r=$((after - before)) -v y=$((syncs1 - syncs0)) -v s="$traceseconds" \
    'BEGIN {printf "%.1f %.2f\n", r / s, y / s}' >"$work/$name.x"
}
tracers=()
xrequests virtual-tuvik "$work/virtual-tuvik" 1 PULSE_SERVER="$nosound" -- "$program" &
tracers+=($!)
xrequests starving "$work/starving" 2 PULSE_SERVER="$nosound" -- "$program" &
tracers+=($!)
if [ -n "$compare" ]; then
  xrequests compare "$work/compare" 3 PULSE_SERVER="$nosound" -- "$compare" &
  tracers+=($!)
  xrequests compare-starving "$work/compare-starving" 4 PULSE_SERVER="$nosound" -- "$compare" &
  tracers+=($!)
fi
xrequests bare-shm "$work" 5 -- "$work/bare" bare-shm &
tracers+=($!)
xrequests bare-noshm "$work" 6 QT_XCB_NO_MITSHM=1 -- "$work/bare" bare-noshm &
tracers+=($!)
wait "${tracers[@]}"

echo "Idle on Xvfb, $count programs side by side: median (lowest-highest) of $rounds rounds of" \
  "$seconds s; X requests over $traceseconds s, each program alone. Load average: $(cut -d' ' -f1-3 /proc/loadavg)."
printf "%-17s %-22s %-19s %-19s %-19s %8s %8s\n" "" "CPU ms/min" "wake-ups/s" "resident MiB" \
  "private MiB" "req/tick" "syncs"
for name in "${names[@]}"; do
  read -r req syncs <"$work/$name.x" || { req=-; syncs=-; }
  printf "%-17s %-22s %-19s %-19s %-19s %8s %8s\n" "$name" "$(stat "$name" 1 1 1)" \
    "$(stat "$name" 2 100 2)" "$(stat "$name" 3 1024 2)" "$(stat "$name" 4 1024 2)" "$req" "$syncs"
done
