#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12. Safe to run again: apt-get is
# called only when a package is missing.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev libxcb1-dev
  # the free faces the windows fall back to (DejaVu Sans Condensed is in the extra package)
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  libcanberra-dev libasound2-dev
  pulseaudio pulseaudio-utils libcanberra-pulse
  clang libclang-rt-14-dev clang-format
  desktop-file-utils appstream dpkg-dev file fakeroot man-db
  # the tests under a real X server: the program as a process, window manager hints, and the
  # tree a screen reader reads
  xvfb xdotool openbox icewm x11-utils dbus at-spi2-core python3-pyatspi
)
# Extra packages named on the command line (e.g. by tools/test-portable.sh) are checked too.
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
