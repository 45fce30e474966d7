#!/usr/bin/env bash
# Installs the build tree into a staging directory as a package would (DESTDIR, prefix /usr)
# and checks what lands there: every file in its place, the menu entry and the AppStream data
# valid for the desktop's own tools, the menu entry starting the installed launcher and the
# launcher starting the installed program, each icon of the size its directory says, the manual
# page and the changelog compressed as Debian wants them.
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
  share/doc/virtual-tuvik/changelog.gz
  share/doc/virtual-tuvik/copyright
  share/man/man6/virtual-tuvik.6.gz
  share/metainfo/works.tuvik.VirtualTuvik.metainfo.xml
  share/virtual-tuvik/sound1.mus
)
sizes=(16 22 24 32 48 64 128 256)
for n in "${sizes[@]}"; do expect+=("share/icons/hicolor/${n}x${n}/apps/virtual-tuvik.png"); done
if [ "$program" = with-program ]; then expect+=(games/virtual-tuvik); fi

for f in "${expect[@]}"; do [ -f "$root/$f" ] || fail "not installed: $f"; done
for f in games/virtual-tuvik libexec/virtual-tuvik/virtual-tuvik-launcher; do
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
grep -qx "program='/usr/games/virtual-tuvik'" "$launcher" || fail "the launcher starts another program"
grep -qx "sound='/usr/share/virtual-tuvik/sound1.mus'" "$launcher" || fail "the launcher looks for the sound elsewhere"
sh -n "$launcher" || fail "the launcher is not a valid shell script"

# gzip -9n: no name or time stamp in the header (bytes 4 to 7 are the time), best compression.
for f in share/man/man6/virtual-tuvik.6.gz share/doc/virtual-tuvik/changelog.gz; do
  gz="$root/$f"
  [ -f "$gz" ] || continue
  gzip -t "$gz" || { fail "$f is not a gzip file"; continue; }
  header=$(od -An -tx1 -N10 "$gz" | tr -d ' \n')
  [ "${header:6:10}" = 0000000000 ] || fail "$f carries a name or time stamp (header $header)"
  [ "${header:16:2}" = 02 ] || fail "$f is not compressed at the best level (header $header)"
done
# The manual page: valid for man, its NAME line good for whatis, the installed paths in it.
man6="$root/share/man/man6/virtual-tuvik.6.gz"
if [ -f "$man6" ]; then
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$man6" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man reports: $warnings"
  [ "$(lexgrog "$man6" 2>&1)" = "$man6: \"virtual-tuvik - virtual pet that lives on the desktop\"" ] ||
    fail "lexgrog reads: $(lexgrog "$man6" 2>&1)"
  text=$(MANWIDTH=200 man -l "$man6" 2>/dev/null)
  for p in /usr/games/virtual-tuvik /usr/libexec/virtual-tuvik/virtual-tuvik-launcher \
           /usr/share/virtual-tuvik/sound1.mus; do
    grep -qF -- "$p" <<<"$text" || fail "the manual page does not name $p"
  done
fi
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$root/share/doc/virtual-tuvik/copyright" || fail "the copyright file is not machine-readable"

for n in "${sizes[@]}"; do
  icon="$root/share/icons/hicolor/${n}x${n}/apps/virtual-tuvik.png"
  [ -f "$icon" ] || continue
  file -b "$icon" | grep -q "^PNG image data, $n x $n," || fail "icon ${n}x${n} is $(file -b "$icon")"
done

exit "$failed"
