#!/usr/bin/env bash
# Shows that the pet core is portable: builds the core and the scripted driver natively and for
# 64-bit Windows (MinGW-w64), plays the same whole pet life through both (the Windows driver
# under Wine) in separate empty directories, and compares what they print and the save file
# they write. Installs the cross compiler and Wine when they are missing.
#
#   tools/test-portable.sh            build directories under build-portable/
#   TUVIK_PORTABLE_BUILD=DIR tools/test-portable.sh
#   TUVIK_NATIVE_DRIVER=... TUVIK_WINDOWS_DRIVER=... tools/test-portable.sh   drivers built already
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${TUVIK_PORTABLE_BUILD:-$top/build-portable}"

"$top/tools/install-deps.sh" g++-mingw-w64-x86-64-posix wine64

wine=""
for w in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
  if [ -n "$w" ] && [ -x "$w" ]; then wine="$w"; break; fi
done
[ -n "$wine" ] || { echo "test-portable: no wine64 found" >&2; exit 1; }

# Drivers built elsewhere (tools/test.sh passes those of its native and Windows builds) are
# used as they are; otherwise both are built here.
native="${TUVIK_NATIVE_DRIVER:-}"
windows="${TUVIK_WINDOWS_DRIVER:-}"
core_only=(-DTUVIK_GUI=OFF -DTUVIK_TESTS=OFF -DTUVIK_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Release)
[ -z "$native" ] || native=$(realpath "$native")
[ -z "$windows" ] || windows=$(realpath "$windows")
if [ -z "$native" ]; then
  echo "== build the driver natively"
  cmake -S "$top" -B "$build/native" "${core_only[@]}" >/dev/null
  cmake --build "$build/native" -j2 --target tuvik-driver >/dev/null
  native="$build/native/driver/tuvik-driver"
fi
if [ -z "$windows" ]; then
  echo "== build the driver for Windows"
  cmake -S "$top" -B "$build/win64" "${core_only[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$build/win64" -j2 --target tuvik-driver >/dev/null
  windows="$build/win64/driver/tuvik-driver.exe"
fi

if x86_64-w64-mingw32-objdump -p "$windows" | grep -i 'DLL Name' | grep -viq -e kernel32 -e msvcrt; then
  echo "FAIL: driver.exe needs DLLs beyond the system's:" >&2
  x86_64-w64-mingw32-objdump -p "$windows" | grep -i 'DLL Name' >&2
  exit 1
fi

mkdir -p "$build"
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
work=$(mktemp -d)
cleanup() {
  "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/native" "$work/windows"

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== first use: create the Wine prefix $WINEPREFIX"
  "$wine" wineboot --init >/dev/null 2>&1 || true
  "$(dirname "$wine")/wineserver" -w 2>/dev/null || true
fi

awk -v phase=new -v blocks=25 -v quit=1 -f "$top/tests/portable/life.awk" >"$work/life1.tuvik"
awk -v phase=resume -v blocks=60 -v quit=1 -f "$top/tests/portable/life.awk" >"$work/life2.tuvik"
printf 'startup\ndump\nkey Q\ndump\n' >"$work/bad.tuvik"

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# Runs one script in both directories and compares exit status, standard output, standard
# error and the save file. The Windows driver writes text in the Windows line convention, so
# its output must equal the native output with CR LF line ends, byte for byte.
play() {
  local name=$1 status_n status_w
  set +e
  (cd "$work/native" && "$native" <"$work/$name.tuvik" >"../$name.native.out" 2>"../$name.native.err")
  status_n=$?
  (cd "$work/windows" && "$wine" "$windows" <"$work/$name.tuvik" >"../$name.windows.out" 2>"../$name.windows.err")
  status_w=$?
  set -e
  [ "$status_n" = "$status_w" ] || fail "$name: exit status $status_n natively, $status_w on Windows"
  local part
  for part in out err; do
    if ! sed 's/$/\r/' "$work/$name.native.$part" | cmp -s - "$work/$name.windows.$part"; then
      fail "$name: standard $part differs"
      diff <(cat "$work/$name.native.$part") <(tr -d '\r' <"$work/$name.windows.$part") | head -20 >&2 || true
    fi
  done
  if ! cmp "$work/native/ctuvik.dat" "$work/windows/ctuvik.dat"; then fail "$name: ctuvik.dat differs"; fi
  echo "$name: exit $status_n, $(wc -l <"$work/$name.native.out") lines, ctuvik.dat $(wc -c <"$work/native/ctuvik.dat") bytes"
}

echo "== a whole life, natively and under Wine"
start=$(date +%s%N)
play life1
play life2
play bad
echo "the three runs on both sides took $(( ($(date +%s%N) - start) / 1000000 )) ms"

# The life must be what it claims: every draw after the reset came from the queue, and the
# pet died in the resumed stretch.
ran_dry() { grep -o 'draws_left=[0-9]*' "$1" | tail -n +"$2" | grep -c '=0$' || true; }
[ "$(ran_dry "$work/life1.native.out" 3)" = 0 ] || fail "life1: the queue of draws ran dry"
[ "$(ran_dry "$work/life2.native.out" 2)" = 0 ] || fail "life2: the queue of draws ran dry"
grep -q 'Sorry, your tuvik died!' "$work/life2.native.out" || fail "life2: the pet did not die"
# (The first dump, before the i key, shows the all-zero record, which counts as dead.)
if tail -n +19 "$work/life1.native.out" | grep -q 'Sorry, your tuvik died!'; then fail "life1: the pet died too early"; fi
tail -n 17 "$work/life2.native.out" | grep -q '^clock=stopped' || fail "life2: the clock still runs at the end"
[ "$(wc -c <"$work/native/ctuvik.dat")" = 2176 ] || fail "ctuvik.dat is not 17 records long"

# Each system words its own errors: a pet file that is a folder cannot be saved over, and the
# Windows driver says so in Windows' words ("Access is denied.", under Wine "Access denied."),
# not the C library's ("Is a directory").
mkdir -p "$work/words/ctuvik.dat"
(cd "$work/words" && printf 'set time 100\nkey X\n' | "$wine" "$windows" >/dev/null 2>"$work/words.err") || true
grep -Eq '": Access (is )?denied\.' "$work/words.err" ||
  fail "a failed save on Windows is not in Windows' words: $(tr -d '\r' <"$work/words.err")"

if [ "$failed" = 0 ]; then echo "portable: native and Windows drivers agree"; fi
exit "$failed"
