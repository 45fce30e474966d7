#!/usr/bin/env bash
# Photographs the running toy: starts the program under a virtual X server with a resumed pet
# (droppings pending) and saves the window, at twice its size, as docs/screenshot.png.
# Usage: tools/screenshot.sh [build directory, default build]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$top/build}" 2>/dev/null && pwd || echo "${1:-$top/build}")"
out="$top/docs/screenshot.png"

# The virtual X server and the screenshot tools, when missing.
missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xauth >/dev/null || missing+=(xauth)
command -v xwininfo >/dev/null || missing+=(x11-utils)
command -v import >/dev/null || missing+=(imagemagick)
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -x "$build/app/virtual-tuvik" ] || [ ! -x "$build/driver/tuvik-driver" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target virtual-tuvik tuvik-driver
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A pet past its greeting with droppings on screen, saved by the scripted driver.
(cd "$work" && "$build/driver/tuvik-driver" >/dev/null) <<'SCRIPT'
startup
key i yes
tick 120
set sickflag -1
set eventtype poo
key X
SCRIPT

# Runs inside the virtual display: start the toy, wait for its window, photograph it, quit.
cat >"$work/inside.sh" <<'INSIDE'
set -euo pipefail
program="$1" shot="$2"
"$program" >"$PWD/program.log" 2>&1 &
pid=$!
for _ in $(seq 50); do
  xwininfo -name "Virtual Tuvik!" >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 1.5  # the first paint, and a tick or two
id=$(xwininfo -name "Virtual Tuvik!" | awk '/Window id:/ {print $4}')
import -window "$id" "$shot"
kill "$pid"
wait "$pid" 2>/dev/null || true
INSIDE

mkdir -p "$(dirname "$out")"
(cd "$work" && xvfb-run -a -s "-screen 0 400x500x24" \
  bash "$work/inside.sh" "$build/app/virtual-tuvik" "$work/window.png")
convert "$work/window.png" -scale 200% "$out"
echo "wrote $out"
