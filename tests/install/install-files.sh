#!/usr/bin/env bash
# Installs the build tree into a staging directory as a package would (DESTDIR, prefix /usr)
# and checks what lands there: every file in its place, the menu entry and the AppStream data
# valid for the desktop's own tools, the menu entry starting the installed launcher and the
# launcher starting the installed program, each icon of the size its directory says.
#   install-files.sh CMAKE BUILD_DIR WORK_DIR with-program|without-program
set -euo pipefail
cmake=$1 build=$2 work=$3 program=$4

rm -rf "$work"
mkdir -p "$work"
DESTDIR="$work/root" "$cmake" --install "$build" --prefix /usr >"$work/install.log"
root="$work/root/usr"

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

expect=(
  libexec/virtual-tuvik/virtual-tuvik-launcher
  share/applications/virtual-tuvik.desktop
  share/metainfo/works.tuvik.VirtualTuvik.metainfo.xml
  share/virtual-tuvik/sound1.mus
)
sizes=(16 22 24 32 48 64 128 256)
for n in "${sizes[@]}"; do expect+=("share/icons/hicolor/${n}x${n}/apps/virtual-tuvik.png"); done
if [ "$program" = with-program ]; then expect+=(bin/virtual-tuvik); fi

for f in "${expect[@]}"; do [ -f "$root/$f" ] || fail "not installed: $f"; done
for f in bin/virtual-tuvik libexec/virtual-tuvik/virtual-tuvik-launcher; do
  if [ -e "$root/$f" ] && [ ! -x "$root/$f" ]; then fail "not executable: $f"; fi
done
# Nothing beyond the list (a stray file would end up in the package too).
unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expect[@]}" | sort))
[ -z "$unexpected" ] || fail "installed but not expected: $unexpected"

desktop="$root/share/applications/virtual-tuvik.desktop"
metainfo="$root/share/metainfo/works.tuvik.VirtualTuvik.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the menu entry"
# --strict fails on anything above pedantic; the one override is the validator not knowing the
# .works top-level domain of the id (an info, "cid-maybe-not-rdns").
appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic "$metainfo" ||
  fail "appstreamcli rejects the AppStream data"

grep -qx 'Exec=/usr/libexec/virtual-tuvik/virtual-tuvik-launcher' "$desktop" ||
  fail "the menu entry does not start the installed launcher: $(grep '^Exec=' "$desktop")"
grep -qx 'Icon=virtual-tuvik' "$desktop" || fail "the menu entry names another icon"
grep -q '<launchable type="desktop-id">virtual-tuvik.desktop</launchable>' "$metainfo" ||
  fail "the AppStream data does not point at the menu entry"
launcher="$root/libexec/virtual-tuvik/virtual-tuvik-launcher"
grep -qx "program='/usr/bin/virtual-tuvik'" "$launcher" || fail "the launcher starts another program"
grep -qx "sound='/usr/share/virtual-tuvik/sound1.mus'" "$launcher" || fail "the launcher looks for the sound elsewhere"
sh -n "$launcher" || fail "the launcher is not a valid shell script"

for n in "${sizes[@]}"; do
  icon="$root/share/icons/hicolor/${n}x${n}/apps/virtual-tuvik.png"
  [ -f "$icon" ] || continue
  file -b "$icon" | grep -q "^PNG image data, $n x $n," || fail "icon ${n}x${n} is $(file -b "$icon")"
done

exit "$failed"
