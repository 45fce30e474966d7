#!/usr/bin/env bash
# Packs the Windows program into its installer (NSIS, packaging/windows/virtual-tuvik.nsi):
#
#   tools/make-setup.sh VERSION EXE OUTFILE
#
# tools/build-windows.sh calls it for the product's version; the Windows test calls it again to
# make a later version of the same program. With a certificate (TUVIK_SIGN_PKCS12 and
# TUVIK_SIGN_PASSWORD, see tools/sign-windows.sh) the uninstaller is signed before it is packed
# and the setup once it is written; EXE is packed as given (build-windows.sh signs it first).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
[ $# = 3 ] || { echo "usage: $0 VERSION EXE OUTFILE" >&2; exit 2; }
version=$1 exe=$(realpath "$2") out=$(realpath -m "$3")

url=$(sed -n 's/^project(VirtualTuvik .*HOMEPAGE_URL "\([^"]*\)".*/\1/p' "$top/CMakeLists.txt")
# The installer finds a running toy by its main window's class.
toyclass=$(sed -n 's/^constexpr wchar_t kClassName\[\] = L"\([^"]*\)";.*/\1/p' "$top/win32/form1.cpp")
[ -n "$url" ] && [ -n "$toyclass" ] ||
  { echo "make-setup: no HOMEPAGE_URL in CMakeLists.txt or no kClassName in win32/form1.cpp" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program's icon in every size there is, for the setup and the uninstaller.
icons=()
for s in 16 22 24 32 48 64 128 256; do
  icons+=("$top/assets/icons/hicolor/${s}x$s/apps/virtual-tuvik.png")
done
python3 "$top/win32/makeresources.py" ico "$work/setup.ico" "${icons[@]}"
# The picture beside the welcome and finish pages: the toy's orange with its icon.
convert -size 164x314 'xc:rgb(215,100,0)' "$top/assets/icons/hicolor/128x128/apps/virtual-tuvik.png" \
  -gravity center -geometry +0-40 -composite -alpha off -type TrueColor "BMP3:$work/welcome.bmp"

sign=()
if [ -n "${TUVIK_SIGN_PKCS12:-}" ]; then
  sign=(-DSIGN="$top/tools/sign-windows.sh")
fi
makensis -V2 -DVERSION="$version" -DEXE="$exe" -DSOUND="$top/assets/sound1.mus" \
  -DICON="$work/setup.ico" -DWELCOME="$work/welcome.bmp" -DURL="$url" -DTOYCLASS="$toyclass" \
  "${sign[@]}" -DOUTFILE="$out" "$top/packaging/windows/virtual-tuvik.nsi"
