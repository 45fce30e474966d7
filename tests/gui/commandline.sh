#!/bin/sh
# The command line: --help and --version print and end with status 0 without a display and
# leave the directory alone; an unknown option or an argument ends with status 2; without a
# display the program says so in one line and ends with status 1, never with an abort.
set -u
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the program with no display of any kind; sets status, out and err.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$dir/runtime" \
    "$program" "$@" >"$dir/out" 2>"$dir/err"
  status=$?
  out=$(cat "$dir/out")
  err=$(cat "$dir/err")
}
expect() {  # expect STATUS DESCRIPTION
  [ "$status" -eq "$1" ] || fail "$2: status $status, expected $1 (stderr: $err)"
}
mkdir "$dir/runtime"

for option in --help -h --help-all; do
  run "$option"
  expect 0 "$option"
  case $out in *"Usage: virtual-tuvik"*"--version"*) ;; *) fail "$option: no usage: $out" ;; esac
  [ -z "$err" ] || fail "$option wrote to stderr: $err"
done

for option in --version -v; do
  run "$option"
  expect 0 "$option"
  echo "$out" | grep -Eq '^virtual-tuvik [0-9]+\.[0-9]+\.[0-9]+$' || fail "$option printed: $out"
done

for args in --bogus "-x" "stray" "--help=yes"; do
  run $args
  expect 2 "$args"
  [ -z "$out" ] || fail "$args wrote to stdout: $out"
  case $err in *"virtual-tuvik:"*) ;; *) fail "$args: no message: $err" ;; esac
done

run
expect 1 "no display"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "no display: not one line: $err"
case $err in "virtual-tuvik: cannot open a display"*) ;; *) fail "no display said: $err" ;; esac

# An X display that does not answer, named by DISPLAY or by -display.
DISPLAY=:97 run
expect 1 "DISPLAY=:97"
run -display :97
expect 1 "-display :97"
case $err in "virtual-tuvik: cannot open the X display :97") ;; *) fail "-display said: $err" ;; esac
QT_QPA_PLATFORM=xcb run
expect 1 "QT_QPA_PLATFORM=xcb without DISPLAY"

# Qt's own options are let through to Qt, in its one- and two-dash forms.
run -platform offscreen -reverse --style=fusion -qwindowtitle Tuvik --version
expect 0 "Qt options with --version"

# Nothing above wrote a file.
leftover=$(ls "$dir" | grep -v -e '^out$' -e '^err$' -e '^runtime$' || true)
[ -z "$leftover" ] || fail "files left in the directory: $leftover"

[ "$failures" -eq 0 ] || exit 1
echo "command line: all cases pass"
