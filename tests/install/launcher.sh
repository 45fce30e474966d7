#!/usr/bin/env bash
# The menu entry's launcher: installed into a prefix whose path needs quoting, it must start the
# program in ${XDG_DATA_HOME:-$HOME/.local/share}/virtual-tuvik, create that directory private
# to the user on first start, offer the installed alert sound there, leave what the user keeps
# there alone and pass the arguments through. The installed program is swapped for a recorder
# that writes down where and how it was started. The manual page must name the same paths.
#   launcher.sh CMAKE BUILD_DIR WORK_DIR
set -euo pipefail
cmake=$1 build=$2 work=$3

rm -rf "$work"
prefix="$work/pre  fix's \$dir-x"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$prefix/games"
cat >"$prefix/games/virtual-tuvik" <<'REC'
#!/bin/sh
{ pwd; printf '%s\n' "$#" "$@"; } >"$RECORD"
REC
chmod +x "$prefix/games/virtual-tuvik"

# The menu starts the launcher by the path in its Exec line; take that path back out of the
# quoting the desktop entry format uses.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/virtual-tuvik.desktop")
launcher=$(printf '%s' "$exec_line" | sed -e 's/^"//' -e 's/"$//' -e 's/\\\\/\\/g' -e 's/\\\(.\)/\1/g' -e 's/%%/%/g')
[ "$launcher" = "$prefix/libexec/virtual-tuvik/virtual-tuvik-launcher" ] ||
  { echo "FAIL: Exec line names '$launcher'"; exit 1; }

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# The manual page names the installed files by their paths as they are, spaces, quotes and all.
manual=$(MANWIDTH=1000 man -l "$prefix/share/man/man6/virtual-tuvik.6.gz" 2>&1)
for f in games/virtual-tuvik libexec/virtual-tuvik/virtual-tuvik-launcher share/virtual-tuvik/sound1.mus; do
  grep -qF -- "$prefix/$f" <<<"$manual" || fail "the manual page does not name $prefix/$f"
done

# case name | XDG_DATA_HOME (unset: -) | expected data directory relative to the case's HOME
cases=(
  "xdg-set|XDG|xdg/virtual-tuvik"
  "xdg-unset|-|.local/share/virtual-tuvik"
  "xdg-empty||.local/share/virtual-tuvik"
  "xdg-relative|relative/dir|.local/share/virtual-tuvik"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name xdg want <<<"$c"
  home="$work/$name/home"
  mkdir -p "$home"
  env=(env -i PATH=/usr/bin:/bin HOME="$home" RECORD="$work/$name/record")
  case "$xdg" in
    -) ;;
    XDG) env+=(XDG_DATA_HOME="$home/xdg") ;;
    *) env+=(XDG_DATA_HOME="$xdg") ;;
  esac
  (cd "$work/$name" && "${env[@]}" "$launcher" --one "two words") || fail "$name: launcher failed"
  dir="$home/$want"
  [ -d "$dir" ] || { fail "$name: $dir not created"; continue; }
  [ "$(stat -c %a "$dir")" = 700 ] || fail "$name: $dir has mode $(stat -c %a "$dir")"
  [ "$(sed -n 1p "$work/$name/record")" = "$(cd "$dir" && pwd)" ] ||
    fail "$name: program ran in $(sed -n 1p "$work/$name/record"), not in $dir"
  [ "$(sed -n '2,$p' "$work/$name/record")" = "$(printf '2\n--one\ntwo words')" ] ||
    fail "$name: arguments arrived as: $(sed -n '2,$p' "$work/$name/record" | tr '\n' '|')"
  cmp -s "$dir/sound1.mus" "$prefix/share/virtual-tuvik/sound1.mus" ||
    fail "$name: the installed alert sound is not offered in $dir"
  [ "$xdg" != relative/dir ] || [ ! -e "$work/$name/relative" ] || fail "$name: used the relative XDG_DATA_HOME"
done

# A later start finds the directory as the user left it: their own sound, their pet, and a
# mode they chose, all kept.
home="$work/xdg-unset/home"
dir="$home/.local/share/virtual-tuvik"
rm -f "$dir/sound1.mus"
printf 'own sound' >"$dir/sound1.mus"
printf 'pet' >"$dir/ctuvik.dat"
chmod 750 "$dir"
env -i PATH=/usr/bin:/bin HOME="$home" RECORD="$work/again" "$launcher" || fail "second start failed"
[ "$(cat "$dir/sound1.mus")" = "own sound" ] || fail "the user's own sound1.mus was replaced"
[ "$(cat "$dir/ctuvik.dat")" = "pet" ] || fail "ctuvik.dat was touched"
[ "$(stat -c %a "$dir")" = 750 ] || fail "the directory's mode was changed"

# Without HOME and without XDG_DATA_HOME there is no per-user place: refuse, start nothing.
if env -i PATH=/usr/bin:/bin RECORD="$work/nohome" "$launcher" 2>/dev/null; then fail "started without HOME"; fi
[ ! -e "$work/nohome" ] || fail "the program ran without a data directory"

exit "$failed"
