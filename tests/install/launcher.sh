#!/usr/bin/env bash
# The menu entry's launcher: installed into a prefix whose path needs quoting, it must start the
# program in ${XDG_DATA_HOME:-$HOME/.local/share}/virtual-tuvik, create that directory private
# to the user on first start, offer the installed alert sound there, leave what the user keeps
# there alone and pass the arguments through; when it cannot, it says why on standard error and
# has the program show it in a box (TUVIK_LAUNCH_ERROR). The installed program is swapped for a
# recorder that writes down where and how it was started. The manual page must name the same
# paths.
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
[ -z "${TUVIK_LAUNCH_ERROR+set}" ] || printf '%s\n' "$TUVIK_LAUNCH_ERROR" >"$RECORD.error"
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
  [ ! -e "$work/$name/record.error" ] || fail "$name: reported $(cat "$work/$name/record.error")"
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

# What stops a menu start goes to standard error and, since the menu throws that away, to the
# program, which shows it in a box: the folder and the reason.
# case | environment | what the report must hold
mkdir -p "$work/plain" "$work/ro/xdg"
printf 'not a folder' >"$work/plain/virtual-tuvik"
printf 'not a folder' >"$work/plain/file"
failures=(
  "no home|-|HOME is not set"
  "file where the folder goes|XDG_DATA_HOME=$work/plain|$work/plain/virtual-tuvik, cannot be made: a file of that name is in the way."
  "file on the folder's path|XDG_DATA_HOME=$work/plain/file/xdg|$work/plain/file/xdg/virtual-tuvik, cannot be made: Not a directory."
  "read-only data home|XDG_DATA_HOME=$work/ro/xdg|$work/ro/xdg/virtual-tuvik, cannot be made: Permission denied."
)
chmod 555 "$work/ro/xdg"
for c in "${failures[@]}"; do
  IFS='|' read -r name setting want <<<"$c"
  record="$work/failure-record"
  rm -f "$record" "$record.error"
  env=(env -i PATH=/usr/bin:/bin RECORD="$record")
  [ "$setting" = - ] || env+=("$setting")
  if [ "$name" = "read-only data home" ] && [ "$(id -u)" -eq 0 ]; then
    # Root writes anywhere: take the rights of nobody for this case.
    chmod o+rwx "$work" && chmod -R o+rX "$prefix"
    env=(setpriv --reuid=65534 --regid=65534 --clear-groups "${env[@]}")
  fi
  status=0
  "${env[@]}" "$launcher" 2>"$work/failure-stderr" || status=$?
  [ "$status" -eq 0 ] || fail "$name: the launcher did not hand over to the program (status $status)"
  grep -qF -- "$want" "$record.error" 2>/dev/null ||
    fail "$name: the program was given '$(cat "$record.error" 2>/dev/null)', not '... $want'"
  grep -qF -- "$want" "$work/failure-stderr" || fail "$name: standard error: $(cat "$work/failure-stderr")"
done
[ ! -e "$work/ro/xdg/virtual-tuvik" ] || fail "a folder was made in the read-only data home"

exit "$failed"
