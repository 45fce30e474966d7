#!/usr/bin/env bash
# Installs what is missing, builds the program and starts the pet in the current directory,
# where it keeps its save file ctuvik.dat.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/install-deps.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$(nproc 2>/dev/null || echo 2)"
if [ -x "$top/build/app/virtual-tuvik" ]; then
  exec "$top/build/app/virtual-tuvik"
fi
# Without the desktop program: play the demo script through the scripted driver.
demo=$(mktemp -d)
cd "$demo"
exec "$top/build/driver/tuvik-driver" "$top/tools/demo.tuvik"
