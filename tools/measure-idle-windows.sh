#!/usr/bin/env bash
# Measures what the idle Windows program costs under Wine next to a bare Win32 window of the
# same size, frame and one-second timer, both under one Wine server on one virtual X server at
# the same time: a walking pet, which changes its step every tick. After a minute's warm-up
# (TUVIK_WARMUP seconds, default 65), over interleaved rounds it
# reads from /proc the CPU time per minute and wake-ups (voluntary context switches of all
# threads) per second of each program, and of the Wine server they share, and the resident
# memory, reporting each as the median of the rounds with their spread (lowest to highest);
# then the Wine server requests per tick of each program alone (the server's own trace), and
# of them the window repaints asked for (redraw_window). Run by hand; not part of the tests.
#
#   tools/measure-idle-windows.sh [EXE [SECONDS [ROUNDS]]]
#
# EXE is the program (default build-windows/win32/virtual-tuvik.exe, built by
# tools/build-windows.sh), SECONDS the length of a round (default 25), ROUNDS their number
# (default 3). TUVIK_COMPARE="EXE..." adds other builds of the program (older ones, say), so
# that all are measured in the same run. The Wine prefix is kept in build-windows/measure-idle/
# (or $TUVIK_MEASURE_DIR) so that later runs start warm. The scripted driver that writes the pet
# is build/driver/tuvik-driver (or $TUVIK_DRIVER).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/tools/measure-common.sh"
exe="$(realpath "${1:-$top/build-windows/win32/virtual-tuvik.exe}")"
seconds="${2:-25}"
rounds="${3:-3}"
traceseconds=20
compares=()
for c in ${TUVIK_COMPARE:-}; do compares+=("$(realpath "$c")"); done
driver="$(realpath "${TUVIK_DRIVER:-$top/build/driver/tuvik-driver}")"
for f in "$exe" "$driver" "${compares[@]}"; do
  [ -f "$f" ] || { echo "measure-idle-windows: missing $f" >&2; exit 2; }
done

"$top/tools/install-deps.sh" wine64 xvfb x11-utils g++-mingw-w64-x86-64-posix >/dev/null
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
wineserver="$(dirname "$wine")/wineserver"
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"

state="${TUVIK_MEASURE_DIR:-$top/build-windows/measure-idle}"
mkdir -p "$state/home"
work="$(mktemp -d)"
export HOME="$state/home" WINEPREFIX="$state/prefix" WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  "$wineserver" -k 2>/dev/null || true  # only this prefix's server
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The bare window: the toy's frame and client size, a 1000 ms timer whose tick repaints one
# dot-sized square in the toy's two dot colours, with brushes made once. Its title is its
# argument.
cat >"$work/bare.c" <<'C'
#include <windows.h>
static int lit;
static HBRUSH brushes[2];
static const RECT square = {50, 40, 53, 43};
static LRESULT CALLBACK procedure(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(w, &ps);
            FillRect(dc, &square, brushes[lit]);
            EndPaint(w, &ps);
            return 0;
        }
        case WM_TIMER:
            lit = !lit;
            InvalidateRect(w, &square, FALSE);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(w, m, wp, lp);
}
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR title, int show) {
    (void)previous;
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
    const DWORD exstyle = WS_EX_TOOLWINDOW | WS_EX_APPWINDOW;
    WNDCLASSEXW wc = {0};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(NULL, MAKEINTRESOURCEW(32512));
    wc.lpszClassName = L"Bare";
    RegisterClassExW(&wc);
    brushes[0] = CreateSolidBrush(RGB(198, 220, 244));
    brushes[1] = CreateSolidBrush(RGB(0, 0, 0));
    RECT frame = {0, 0, 158, 149};
    AdjustWindowRectEx(&frame, style, FALSE, exstyle);
    HWND w = CreateWindowExW(exstyle, L"Bare", title, style, 400, 100, frame.right - frame.left,
                             frame.bottom - frame.top, NULL, NULL, instance, NULL);
    ShowWindow(w, show);
    UpdateWindow(w);
    SetTimer(w, 1, 1000, NULL);
    MSG msg;
    while (GetMessageW(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
C
x86_64-w64-mingw32-gcc-posix -std=c11 -O2 -Wall -Wextra -municode -mwindows -static \
  "$work/bare.c" -o "$work/bare.exe"

startxvfb
export DISPLAY=$display

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== first use: create the Wine prefix $WINEPREFIX" >&2
  "$wine" wineboot --init >/dev/null 2>&1 || true
  "$wineserver" -w
fi

windows() {  # title: how many such windows are mapped
  xwininfo -root -tree 2>/dev/null | grep -c "\"$1\": (" || true
}
waitwindows() {  # title, count
  for _ in $(seq 300); do
    [ "$(windows "$1")" -ge "$2" ] && return 0
    sleep 0.1
  done
  echo "fewer than $2 windows '$1'" >&2
  return 1
}

# The Wine process that runs an exe, started from a shell in a folder (the wine loader becomes
# the program's process).
names=() subjectpids=()
run() {  # name, folder, exe, arguments...
  local name=$1 folder=$2
  shift 2
  (cd "$folder" && exec "$wine" "$@" >/dev/null 2>"$work/$name.err") &
  names+=("$name")
  subjectpids+=($!)
  pids+=($!)
}

"$wineserver" -p 2>/dev/null || true
makepet "$work/virtual-tuvik"
run virtual-tuvik "$work/virtual-tuvik" "$exe"
toys=1
for c in "${compares[@]}"; do
  makepet "$work/compare$toys"
  run "compare$toys" "$work/compare$toys" "$c"
  toys=$((toys + 1))
done
run bare "$work" "$work/bare.exe" bare
waitwindows "Virtual Tuvik!" "$toys"
waitwindows bare 1
server=
for p in $(pgrep -x wineserver64 -U "$(id -u)"); do  # the one of this prefix
  tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && server=$p
done
[ -n "$server" ] || { echo "measure-idle-windows: no Wine server for $WINEPREFIX" >&2; exit 1; }
# Start-up done, and the first minute's work behind: the statistics window's hidden creation
# and its fonts, which the toy does once, within a minute of its start.
sleep "${TUVIK_WARMUP:-65}"

names+=(wineserver)
subjectpids+=("$server")
count=${#names[@]}
measurerounds
for ((k = 0; k < count - 1; k++)); do kill "${subjectpids[$k]}" 2>/dev/null || true; done
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true

# Server requests per tick of each program alone, from a server that traces every request
# (wineserver -d1): those of the program's threads only, found by the process id its first
# thread gives and the threads it makes.
requests() {  # name, folder, exe, arguments...
  local name=$1 folder=$2 trace="$work/$1.trace"
  shift 2
  "$wineserver" -f -d1 -p 2>"$trace" &
  local tracer=$!
  (cd "$folder" && exec "$wine" "$@" >/dev/null 2>&1) &
  local pid=$!
  for _ in $(seq 300); do [ "$(windows "$([ "$name" = bare ] && echo bare || echo 'Virtual Tuvik!')")" -ge 1 ] && break; sleep 0.1; done
  sleep 5
  local from to
  from=$(wc -l <"$trace")
  sleep "$traceseconds"
  to=$(wc -l <"$trace")
  kill "$pid" 2>/dev/null || true
  "$wineserver" -k 2>/dev/null || true
  wait "$pid" "$tracer" 2>/dev/null || true
  awk -v pid="$pid" -v from="$from" -v to="$to" -v s="$traceseconds" -v kindsfile="$work/$name.allkinds" '
    # A request: "0124: name( ... )"; its reply: "0124: name() = STATUS { ... }".
    match($0, /^[0-9a-f]+: [a-z_]+\(/) {
      tid = substr($0, 1, index($0, ":") - 1)
      split(substr($0, index($0, ": ") + 2), words, "(")
      call = words[1]
      reply = index($0, ") = ") > 0
      if (call == "init_first_thread" && !reply && $0 ~ ("unix_pid=" pid "[,) ]")) ours[tid] = 1
      if (call == "new_thread" && reply && (tid in ours) && match($0, /tid=[0-9a-f]+/))
        ours[substr($0, RSTART + 4, RLENGTH - 4)] = 1
      if (NR > from && NR <= to && !reply && (tid in ours)) {
        n++
        kinds[call]++
        if (call == "redraw_window") redraws++
      }
    }
    END {
      printf "%.1f %.1f\n", n / s, redraws / s
      for (k in kinds) printf "%.1f %s\n", kinds[k] / s, k >kindsfile
    }' "$trace" >"$work/$name.requests"
  sort -rn "$work/$name.allkinds" | head -n 8 | awk '{printf "%s %s, ", $2, $1}' >"$work/$name.kinds"
}
requests virtual-tuvik "$work/virtual-tuvik" "$exe"
k=1
for c in "${compares[@]}"; do
  requests "compare$k" "$work/compare$k" "$c"
  k=$((k + 1))
done
requests bare "$work" "$work/bare.exe" bare

echo "Idle under Wine ($("$wine" --version)) on Xvfb, side by side under one Wine server: median" \
  "(lowest-highest) of $rounds rounds of $seconds s; server requests over $traceseconds s, each" \
  "program alone. Load average: $(cut -d' ' -f1-3 /proc/loadavg)."
printf "%-14s %-22s %-19s %-22s %9s %9s\n" "" "CPU ms/min" "wake-ups/s" "resident MiB" \
  "req/tick" "redraws"
for name in "${names[@]}"; do
  req=- redraws=-
  [ -f "$work/$name.requests" ] && read -r req redraws <"$work/$name.requests"
  printf "%-14s %-22s %-19s %-22s %9s %9s\n" "$name" "$(stat "$name" 1 1 1)" \
    "$(stat "$name" 2 100 2)" "$(stat "$name" 3 1024 2)" "$req" "$redraws"
done
echo "Server requests per tick by kind, the most frequent first:"
for name in "${names[@]}"; do
  if [ -f "$work/$name.kinds" ]; then echo "  $name: $(sed 's/, $//' "$work/$name.kinds")"; fi
done
