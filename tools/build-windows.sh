#!/usr/bin/env bash
# Builds the Windows program with MinGW-w64 on Linux and packs it: the installer (NSIS) and a
# portable zip. Installs what is missing. Results in dist/windows/:
#
#   virtual-tuvik.exe                        the program, statically linked, no DLL beside it
#   VirtualTuvik-<version>-setup.exe         per-user installer (/S installs silently)
#   VirtualTuvik-<version>-portable.zip      the program, sound1.mus and ReadMe.txt
#
#   tools/build-windows.sh                   build directory build-windows/
#   TUVIK_WINDOWS_BUILD=DIR tools/build-windows.sh
#   TUVIK_VERSION=1.0.1 tools/build-windows.sh   packs as that version instead of the project's
#
# Signing: with TUVIK_SIGN_PKCS12 (a PKCS#12 file) and TUVIK_SIGN_PASSWORD (its password) set,
# the program, the uninstaller and the setup are signed (tools/sign-windows.sh; a timestamp only
# when TUVIK_SIGN_TIMESTAMP names a server). Without them everything is built unsigned.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${TUVIK_WINDOWS_BUILD:-$top/build-windows}"
dist="$top/dist/windows"

"$top/tools/install-deps.sh" g++-mingw-w64-x86-64-posix nsis zip imagemagick osslsigncode

cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DTUVIK_GUI=OFF -DTUVIK_TESTS=OFF -DTUVIK_BENCHMARKS=OFF \
  -DTUVIK_WIN32=ON >/dev/null
# The version, as the project defines it, unless TUVIK_VERSION packs as another.
identity="$build/win32/generated/identity.nsh"
version=${TUVIK_VERSION:-$(sed -n 's/^!define VERSION "\([0-9][0-9.]*\)"$/\1/p' "$identity")}
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
  { echo "build-windows: the version '$version' is not MAJOR.MINOR.PATCH ($identity)" >&2; exit 1; }

echo "== build the Windows program $version"
cmake --build "$build" -j2 --target virtual-tuvik tuvik-driver
exe="$build/win32/virtual-tuvik.exe"

# Only system DLLs: the program must run on a bare Windows.
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
system='^(kernel32|user32|gdi32|msvcrt|ucrtbase|winmm|shell32|comctl32|comdlg32|advapi32|ole32|oleaut32|uxtheme|imm32|version|api-ms-win-.*)\.dll$'
if grep -Eqvi "$system" <<<"$dlls"; then
  echo "build-windows: virtual-tuvik.exe needs DLLs beyond Windows':" >&2
  grep -Evi "$system" <<<"$dlls" >&2
  exit 1
fi

rm -rf "$dist"
mkdir -p "$dist"
cp "$exe" "$dist/virtual-tuvik.exe"
exe="$dist/virtual-tuvik.exe"
if [ -n "${TUVIK_SIGN_PKCS12:-}" ]; then
  echo "== signing with $TUVIK_SIGN_PKCS12"
  TUVIK_WINDOWS_BUILD="$build" "$top/tools/sign-windows.sh" "$exe"
else
  echo "== no certificate given (TUVIK_SIGN_PKCS12, TUVIK_SIGN_PASSWORD): building unsigned"
fi

echo "== the installer"
TUVIK_WINDOWS_BUILD="$build" "$top/tools/make-setup.sh" "$exe" "$dist/VirtualTuvik-$version-setup.exe" \
  ${TUVIK_VERSION:+"$version"}

echo "== the portable zip"
stage="$build/portable/VirtualTuvik-$version"
rm -rf "$build/portable"
mkdir -p "$stage"
cp "$exe" "$top/assets/sound1.mus" "$stage/"
# Windows line ends, for Notepad of any age.
sed "s/@VERSION@/$version/g; s/\$/\r/" "$top/packaging/windows/ReadMe.txt" >"$stage/ReadMe.txt"
touch -d "@$(git -C "$top" log -1 --format=%ct 2>/dev/null || date +%s)" "$stage" "$stage"/*
(cd "$build/portable" && zip -q -X -r "$dist/VirtualTuvik-$version-portable.zip" "VirtualTuvik-$version")

ls -l "$dist"
