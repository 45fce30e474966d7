#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
# Each stage says how long the one before it took.
stage() {
  [ -z "${stagename:-}" ] || echo "-- $stagename: $((SECONDS - stagestart)) s"
  stagename=$1 stagestart=$SECONDS
  echo "== $1"
}
trap 'echo "-- ${stagename:-}: $((SECONDS - ${stagestart:-0})) s"; echo "-- whole run: $SECONDS s"' EXIT

stage "format: every C and C++ file as clang-format leaves it"
tools/check-format.sh

stage "build and unit, driver and widget tests"
# Debian's flags for packages, fully hardened, as the package built from this tree needs them
# (the tests then run the hardened program too).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"

stage "core, driver and their tests under AddressSanitizer and UndefinedBehaviorSanitizer"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# -O1 with line tables only: half the compile time of an optimised build with full debug data.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DTUVIK_GUI=OFF -DTUVIK_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-asan -j"$jobs"
# Any report aborts the test that made it, which fails the run. The soak plays 200 lives here
# (all 1000 in the plain build above).
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 TUVIK_SOAK_LIVES=200 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

stage "fuzzing, half a minute per target side by side (tools/fuzz.sh fuzzes as long as you like)"
tools/fuzz.sh 30

stage "the Debian package: build it, lintian, install it, run it headless, quit with X, remove it"
tools/test-package.sh build

stage "the Windows program: build it, its installer and zip; test them under Wine with openbox"
tools/build-windows.sh
tools/test-windows.sh build-windows/win32/virtual-tuvik.exe build/driver/tuvik-driver

stage "the portable core: the same whole life through the native and the Windows driver (Wine)"
TUVIK_NATIVE_DRIVER=build/driver/tuvik-driver TUVIK_WINDOWS_DRIVER=build-windows/driver/tuvik-driver.exe \
  tools/test-portable.sh
