#!/usr/bin/env bash
# Packs the Windows program into its installer (NSIS, packaging/windows/virtual-tuvik.nsi):
#
#   tools/make-setup.sh EXE OUTFILE [VERSION]
#
# The product's identity (version, names, website) comes from the Windows build's
# win32/generated/identity.nsh, in build-windows/ or $TUVIK_WINDOWS_BUILD; VERSION packs as
# another version (the Windows test makes a later one of the same program so). With a
# certificate (TUVIK_SIGN_PKCS12 and TUVIK_SIGN_PASSWORD, see tools/sign-windows.sh) the
# uninstaller is signed before it is packed and the setup once it is written; EXE is packed as
# given (tools/build-windows.sh signs it first).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
[ $# = 2 ] || [ $# = 3 ] || { echo "usage: $0 EXE OUTFILE [VERSION]" >&2; exit 2; }
exe=$(realpath "$1") out=$(realpath -m "$2")
identity="${TUVIK_WINDOWS_BUILD:-$top/build-windows}/win32/generated/identity.nsh"
[ -f "$identity" ] || { echo "make-setup: no $identity (configure the Windows build first)" >&2; exit 1; }
version=()
if [ $# = 3 ]; then
  [[ "$3" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "make-setup: the version '$3' is not MAJOR.MINOR.PATCH" >&2; exit 2; }
  version=(-DPACKVERSION="$3")
fi
# The installer finds a running toy by its main window's class.
toyclass=$(sed -n 's/^constexpr wchar_t kClassName\[\] = L"\([^"]*\)";.*/\1/p' "$top/win32/form1.cpp")
[ -n "$toyclass" ] || { echo "make-setup: no kClassName in win32/form1.cpp" >&2; exit 1; }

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
  export TUVIK_WINDOWS_BUILD="${TUVIK_WINDOWS_BUILD:-$top/build-windows}"
  sign=(-DSIGN="$top/tools/sign-windows.sh")
fi
makensis -V2 -DIDENTITY="$identity" "${version[@]}" -DEXE="$exe" -DSOUND="$top/assets/sound1.mus" \
  -DICON="$work/setup.ico" -DWELCOME="$work/welcome.bmp" -DTOYCLASS="$toyclass" \
  "${sign[@]}" -DOUTFILE="$out" "$top/packaging/windows/virtual-tuvik.nsi"
