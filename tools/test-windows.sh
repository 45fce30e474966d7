#!/usr/bin/env bash
# Black-box test of the Windows program under Wine, on Xvfb with the openbox window manager.
#
#   tools/test-windows.sh EXE DRIVER [SETUP]
#
# EXE is virtual-tuvik.exe, DRIVER the native scripted driver (build/driver/tuvik-driver) that
# says what the program must show and save, SETUP the installer (default: the one in
# dist/windows/). tools/build-windows.sh builds EXE and SETUP.
#
# The program runs in a Wine prefix of its own under build-windows/test-windows/ (or
# $TUVIK_WINDOWS_TEST_DIR), kept between runs so that later runs start warm. It is watched
# only from outside: X window geometry and properties (xwininfo, xprop), screenshots of the
# dot screen, the files it writes, what it plays into ALSA, and tests/win32/probe.c, a small
# Windows program that reads window texts, clicks buttons and reads shortcuts through Win32.
# Every wait polls with a timeout. Exits non-zero when any check fails.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 EXE DRIVER [SETUP]" >&2
  exit 2
fi
exe="$(realpath "$1")"
driver="$(realpath "$2")"
if [ $# = 3 ]; then
  setup="$(realpath "$3")"
else
  setup="$(ls "$top"/dist/windows/VirtualTuvik-*-setup.exe 2>/dev/null | tail -n 1 || true)"
fi
for f in "$exe" "$driver" "$setup"; do
  [ -n "$f" ] && [ -f "$f" ] || { echo "test-windows: missing ${f:-the installer (dist/windows/VirtualTuvik-*-setup.exe)}" >&2; exit 2; }
done
# The installer's version, from its name or the project's; the test packs the next one itself.
version=$(basename "$setup" | sed -n 's/^VirtualTuvik-\([0-9.]*\)-setup\.exe$/\1/p')
[ -n "$version" ] || version=$(sed -n 's/^project(VirtualTuvik VERSION \([0-9][0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
next="${version%.*}.$(( ${version##*.} + 1 ))"

"$top/tools/install-deps.sh" wine64 xvfb openbox xdotool x11-utils imagemagick fonts-wine \
  fontconfig fonts-liberation alsa-utils g++-mingw-w64-x86-64-posix python3 nsis osslsigncode openssl

wine=""
for w in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
  if [ -n "$w" ] && [ -x "$w" ]; then wine="$w"; break; fi
done
[ -n "$wine" ] || { echo "test-windows: no wine64 found" >&2; exit 1; }
wineserver="$(dirname "$wine")/wineserver"
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
stage_start=$(now_ms)

work="${TUVIK_WINDOWS_TEST_DIR:-$top/build-windows/test-windows}"
mkdir -p "$work/home"
rm -rf "$work/run"
mkdir -p "$work/run"
run="$work/run"

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
note() { echo "  $*"; }

# --- Waiting ----------------------------------------------------------------------------------

# poll SECONDS COMMAND...: runs COMMAND until it succeeds; fails after SECONDS.
poll() {
  local limit=$(( $(now_ms) + $1 * 1000 ))
  shift
  while ! "$@"; do
    [ "$(now_ms)" -lt "$limit" ] || return 1
    sleep 0.05
  done
}

# X windows by their exact title, visible ones only.
title_regex() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$?+(){}|]/\\&/g')"; }
window_id() { xdotool search --onlyvisible --name "$(title_regex "$1")" 2>/dev/null | head -n 1; }
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { [ -z "$(window_id "$1")" ]; }
file_size_is() { [ -f "$1" ] && [ "$(stat -c %s "$1")" = "$2" ]; }
file_grown() { [ -f "$1" ] && [ "$(stat -c %s "$1")" -gt "$2" ]; }
process_ended() { ! kill -0 "$1" 2>/dev/null || [[ "$(ps -o stat= -p "$1" 2>/dev/null)" == Z* ]]; }
path_gone() { [ ! -e "$1" ]; }
reg_key_gone() { ! "$wine" reg query "$1" >/dev/null 2>&1; }

# --- The display, the window manager, Wine ------------------------------------------------------

xvfb_pid="" openbox_pid="" program_pid="" broken=()
cleanup() {
  set +e
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ ${#broken[@]} = 0 ] || mend_save
  # Only this prefix's wineserver (WINEPREFIX names it).
  "$wineserver" -k 2>/dev/null
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

# Large enough for the main window at 288 dpi, which keeps its place scaled: (102, 903).
Xvfb -displayfd 3 -screen 0 1280x1400x24 -nolisten tcp 3>"$run/display" >"$run/xvfb.log" 2>&1 &
xvfb_pid=$!
display_known() { grep -q '^[0-9]' "$run/display"; }
poll 20 display_known || { echo "test-windows: Xvfb did not start" >&2; cat "$run/xvfb.log" >&2; exit 1; }
display=$(head -n 1 "$run/display")
export DISPLAY=":$display"
openbox >"$run/openbox.log" 2>&1 &
openbox_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll 20 wm_ready || { echo "test-windows: openbox did not take the display" >&2; exit 1; }

# The test's own HOME: ALSA reads ~/.asoundrc there. Its default device is the file plugin,
# which writes every sample played into sound.raw.
export HOME="$work/home" WINEPREFIX="$work/prefix" WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset XDG_DATA_HOME XDG_CONFIG_HOME
sound="$work/sound.raw"
cat >"$HOME/.asoundrc" <<EOF
pcm.!default {
  type file
  slave.pcm "null"
  file "$sound"
  format "raw"
}
EOF

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== first use: create the Wine prefix $WINEPREFIX"
  "$wine" wineboot --init >/dev/null 2>&1 || true
  "$wineserver" -w
fi
# "MS Sans Serif" in the prefix's Fonts folder, as Windows has it: the prefix's registry names
# the file, which Wine's own font package holds.
sans_serif=/usr/share/wine/fonts/sserife.fon
prefix_fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$prefix_fonts"
[ -f "$prefix_fonts/sserife.fon" ] || cp "$sans_serif" "$prefix_fonts/"
# A persistent server keeps the prefix warm for every start below.
"$wineserver" -p 2>/dev/null || true
"$wine" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d alsa /f >/dev/null 2>&1
# 96 dpi, also where an earlier run ended inside the DPI case.
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1

probe="$work/probe.exe"
if [ ! "$probe" -nt "$top/tests/win32/probe.c" ]; then
  x86_64-w64-mingw32-gcc-posix -std=c11 -O1 -Wall -Wextra -municode -static \
    "$top/tests/win32/probe.c" -o "$probe" -luuid -loleacc -loleaut32 -lole32
fi
probe() { "$wine" "$probe" "$@" 2>/dev/null | tr -d '\r'; }

# --- The native driver: what the program must show and write --------------------------------

# driver DIR: runs the script on standard input in DIR.
driver() { (cd "$1" && "$driver"); }

# frames DAT SCRIPT: the screens of every dump of SCRIPT, run on a copy of DAT ("-": none),
# rows 0..13 (row 14 is under the skin) joined with '/', one a line; stats.txt in the same
# order gets the five statistics texts of each dump.
frames() {
  local d
  d=$(mktemp -d "$run/driver.XXXX")
  [ "$1" = - ] || cp "$1" "$d/ctuvik.dat"
  printf '%s\n' "$2" | driver "$d" | awk -v stats="$run/stats.txt" '
    /^stats: / { sub(/^stats: /, ""); print >> stats; n = 14; grid = ""; next }
    n > 0 { grid = grid (grid == "" ? "" : "/") $0; if (--n == 0) print grid }'
  rm -rf "$d"
}

ticks() {  # ticks N: "tick\ndump\n" N times
  local i
  for ((i = 0; i < $1; i++)); do printf 'tick\ndump\n'; done
}

# savedtime FILE: the time field stored in a save file.
savedtime() {
  local d
  d=$(mktemp -d "$run/driver.XXXX")
  cp "$1" "$d/ctuvik.dat"
  printf 'call loaddata\ndump\n' | driver "$d" | sed -n 's/^record: time=\(-\{0,1\}[0-9]*\) .*/\1/p'
  rm -rf "$d"
}

# replay DAT SAVED ACTIONS: does the driver write SAVED byte for byte, started on DAT, ticking
# as often as SAVED's time says, with ACTIONS (script lines, may be empty) after some number of
# those ticks, and X at the end?
replay() {
  local dat=$1 saved=$2 actions=$3 k j d
  k=$(( $(savedtime "$saved") - $(savedtime "$dat") ))
  [ "$k" -ge 0 ] || return 1
  for ((j = 0; j <= k; j++)); do
    d=$(mktemp -d "$run/driver.XXXX")
    cp "$dat" "$d/ctuvik.dat"
    printf 'startup\ntick %d\n%s\ntick %d\nkey X\n' "$j" "$actions" $((k - j)) | driver "$d" >/dev/null
    if cmp -s "$d/ctuvik.dat" "$saved"; then
      note "ctuvik.dat equals the driver's after $k ticks${actions:+ with the actions after $j}"
      rm -rf "$d"
      return 0
    fi
    rm -rf "$d"
    [ -n "$actions" ] || break
  done
  return 1
}

# --- The program ----------------------------------------------------------------------------

main_title="Virtual Tuvik!"
client_x=34 client_y=301

# start DIR: starts the program in DIR and waits for its main window.
start() {
  local t0
  t0=$(now_ms)
  (cd "$1" && exec "$wine" "$exe") >"$run/program.log" 2>&1 &
  program_pid=$!
  if ! poll 20 window_shown "$main_title"; then
    fail "the main window did not appear in 20 s (started in $1)"
    return 1
  fi
  window_ms=$(( $(now_ms) - t0 ))
  main=$(window_id "$main_title")
}

# finish: the program must have ended; ends it if not.
finish() {
  if ! poll 10 process_ended "$program_pid"; then
    fail "the program still runs; ending it"
    kill "$program_pid" 2>/dev/null || true
  fi
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

# press KEY: a letter typed on the keyboard with the main window active. Wine takes the input
# focus itself once it has made the window its foreground window; a key sent before that is lost.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ]; }
press() {
  xdotool windowactivate "$main" >/dev/null 2>&1 || true
  poll 5 has_focus || fail "the main window did not get the keyboard focus for the key $1"
  xdotool key --clearmodifiers "$1"
}

# screen: the dot screen read from a screenshot, rows 0..13 joined with '/'. Each dot is a 3 x 3
# square at (50 + 4x, 40 + 4y) in the client area: a ring of eight pixels in the colour of its
# look around a black centre. The right panel covers the last pixel column of column 14, which
# is read from its first two columns. A dot that is none of the three looks reads '?'.
screen() {
  import -silent -window root -crop "58x55+$((client_x + 50))+$((client_y + 40))" -depth 8 rgb:- |
    od -An -v -tu1 -w3 | awk '
    { c[NR - 1] = sprintf("%02X%02X%02X", $1, $2, $3) }
    function at(px, py) { return c[py * 58 + px] }
    END {
      if (NR != 58 * 55) { print "no screenshot"; exit }
      for (y = 0; y < 14; y++) {
        row = ""
        for (x = 0; x < 15; x++) {
          px = 4 * x; py = 4 * y; ring = at(px, py); ok = 1
          for (i = 0; i <= (x == 14 ? 1 : 2); i++)
            for (j = 0; j <= 2; j++) {
              if (i == 1 && j == 1) { if (at(px + i, py + j) != "000000") ok = 0 }
              else if (at(px + i, py + j) != ring) ok = 0
            }
          ch = "?"
          if (ok && ring == "000000") ch = "#"
          else if (ok && ring == "C6DCF4") ch = "."
          else if (ok && ring == "7A9C9E") ch = "-"
          row = row ch
        }
        printf "%s%s", (y ? "/" : ""), row
      }
      print ""
    }'
}

shown_grid=""
screen_in() {  # screen_in FILE [NOT_IN_FILE]
  shown_grid=$(screen)
  grep -Fxq -- "$shown_grid" "$1" && { [ $# = 1 ] || ! grep -Fxq -- "$shown_grid" "$2"; }
}

# expect_screen WHAT SECONDS FILE [NOT_IN_FILE]: polls until the screen is one of FILE's frames.
expect_screen() {
  local what=$1 secs=$2
  shift 2
  if poll "$secs" screen_in "$@"; then
    note "screen: $what"
    return 0
  fi
  fail "screen: not $what within $secs s; it shows (rows 0..13):"
  tr '/' '\n' <<<"$shown_grid" | sed 's/^/    /' >&2
  echo "  expected one of $(wc -l <"$1") driver frames, the first:" >&2
  head -n 1 "$1" | tr '/' '\n' | sed 's/^/    /' >&2
  return 1
}

# acc_is TITLE CONTROL WANT: what a screen reader reads of the control, as
# "name|role|checked yes/no|description", is WANT.
acc_seen=""
acc_is() {
  local line name role state description
  line=$(probe acc "$1" "$2") || return 1
  IFS='|' read -r name role state description <<<"$line"
  acc_seen="$name|$role|checked $( (( 0x${state:-0} & 0x10 )) && echo yes || echo no)|$description"
  [ "$acc_seen" = "$3" ]
}
wm_state_has_above() { xprop -id "$main" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_ABOVE'; }
wm_state_lacks_above() { ! wm_state_has_above; }
child_text_is() { probe texts "$1" | cut -d'|' -f2- | sed 's/&//g' | grep -Fx -- "$2" >/dev/null; }

# --- Save files for the cases, written by the driver ----------------------------------------

pet_fields='set time 600
set lifetime 30000
set eventtime 5000
set sleeptime 6000
set age 1000
set ageshown 1000
set foodamount 5
set mood 6
set behaviour 6'
make_dat() {  # make_dat NAME EXTRA_SET_LINES
  local d
  d=$(mktemp -d "$run/driver.XXXX")
  printf '%s\n%s\nkey X\n' "$pet_fields" "$2" | driver "$d"
  mv "$d/ctuvik.dat" "$run/$1.dat"
  rmdir "$d"
}
make_dat walk ""
make_dat poo $'set sickflag -1\nset eventtype poo'
make_dat sick $'set sickflag -1\nset eventtype sick'

# fresh NAME [DAT]: a new working directory with the alert sound and the save file.
fresh() {
  rm -rf "$run/$1"
  mkdir -p "$run/$1"
  cp "$top/assets/sound1.mus" "$run/$1/"
  [ $# = 1 ] || cp "$2" "$run/$1/ctuvik.dat"
  echo "$run/$1"
}

# --- Cases --------------------------------------------------------------------------------------

echo "== a resumed walking pet: window, screen, statistics, on top, options, X"
dir=$(fresh walk "$run/walk.dat")
: >"$run/stats.txt"
frames "$run/walk.dat" "startup
dump
$(ticks 90)" >"$run/walk.frames"
if start "$dir"; then
  echo "start to window: $window_ms ms (warm prefix)"
  # Geometry: the X window is the whole frame (Wine draws a tool window's frame itself) or the
  # client area alone (a frame drawn by the window manager). Either way the client area lies
  # inside it with equal borders left, right and below.
  gx=0 gy=0 gw=0 gh=0
  eval "$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print "gx=" $NF} /Absolute upper-left Y/ {print "gy=" $NF} /Width:/ {print "gw=" $NF} /Height:/ {print "gh=" $NF}')"
  b=$(( gx + gw - (client_x + 158) ))
  if [ $(( gx + b )) = $client_x ] && [ $(( gy + gh - b )) = $((client_y + 149)) ] && [ "$b" -ge 0 ] && [ $(( gh - 149 - 2 * b )) -ge 0 ]; then
    note "geometry: X window ${gw}x${gh}+${gx}+${gy}, border $b, title $(( gh - 149 - 2 * b )): client 158x149 at ($client_x, $client_y)"
  else
    fail "geometry: X window ${gw}x${gh}+${gx}+${gy} does not hold a 158x149 client area at ($client_x, $client_y)"
  fi
  # Just after mapping, Wine may briefly hold the position the window manager's reparenting
  # reported; what counts is where it settles.
  client="" clients=""
  client_right() {
    client=$(probe client "$main_title" || true)
    [[ "$clients" == *"'$client'"* ]] || clients+="'$client' "
    [ "$client" = "$client_x $client_y 158 149" ]
  }
  poll 5 client_right || fail "geometry: Win32 reports the client area (left top width height) as ${clients}in 5 s"
  expect_screen "the walking pet" 5 "$run/walk.frames"

  press l
  if poll 10 window_shown "Statistics"; then
    texts=$(probe texts "Statistics" | cut -d'|' -f2- || true)
    match=""
    while IFS= read -r line; do
      ok=1
      IFS='|' read -r -a want <<<"$line"
      for t in "${want[@]}"; do grep -Fxq -- "$t" <<<"$texts" || ok=0; done
      if [ $ok = 1 ]; then match=$line; break; fi
    done < <(uniq "$run/stats.txt")
    if [ -n "$match" ]; then note "statistics: $match"; else
      fail "statistics: the window's texts are not the driver's $(head -n 1 "$run/stats.txt"); it shows:"
      sed 's/^/    /' <<<"$texts" >&2
    fi
    # A screen reader reads a check button named by its caption (role 0x2c, checked 0x10).
    ontop_read="Keeps the toy above all other windows while checked"
    acc_is "Statistics" "Not on top" "Not on top|2c|checked no|$ontop_read" ||
      fail "the on-top button reads \"$acc_seen\" to a screen reader"
    if probe click "Statistics" "Not on top" && poll 5 wm_state_has_above && poll 5 child_text_is "Statistics" "on top"; then
      note "on top: _NET_WM_STATE_ABOVE set, the button reads \"on top\""
      if poll 5 acc_is "Statistics" "on top" "on top|2c|checked yes|$ontop_read"; then
        note "screen reader: $acc_seen"
      else fail "after the click the on-top button reads \"$acc_seen\" to a screen reader"; fi
      if probe click "Statistics" "on top" && poll 5 wm_state_lacks_above && poll 5 child_text_is "Statistics" "Not on top"; then
        note "not on top: _NET_WM_STATE_ABOVE cleared"
      else fail "the second click of the on-top button did not clear _NET_WM_STATE_ABOVE"; fi
    else fail "the on-top button did not set _NET_WM_STATE_ABOVE on the main window"; fi
    probe click "Statistics" "Close" && poll 10 window_gone "Statistics" || fail "Close did not close the statistics window"
  else fail "L did not open the \"Statistics\" window"; fi

  press r
  if poll 10 window_shown "tuvik options!"; then
    for b in "feed tuvik" "Spank that tuvik!" "Pet the tuvik" "Cancel"; do
      child_text_is "tuvik options!" "$b" || fail "the options window has no \"$b\" button"
    done
    if probe click "tuvik options!" "feed tuvik" && poll 10 window_gone "tuvik options!"; then
      note "options: R opened \"tuvik options!\", feed closed it"
    else fail "feed tuvik did not close the options window"; fi
  else fail "R with nothing pending did not open \"tuvik options!\""; fi

  press x
  poll 10 window_gone "$main_title" || fail "X did not close the main window"
  finish
  if ! file_size_is "$dir/ctuvik.dat" 2176; then
    fail "X: ctuvik.dat is $(stat -c %s "$dir/ctuvik.dat" 2>/dev/null || echo missing) bytes, not 2176"
  elif ! replay "$run/walk.dat" "$dir/ctuvik.dat" $'key R\nfeed'; then
    fail "X: ctuvik.dat (time $(savedtime "$dir/ctuvik.dat")) is not what the driver writes for the same life"
  fi
fi

for kind in poo sick; do
  echo "== a pending trouble ($kind), cleared by R"
  dir=$(fresh "$kind" "$run/$kind.dat")
  frames "$run/$kind.dat" "startup
dump
$(ticks 60)" >"$run/$kind.frames"
  # After R at any tick j: the screens from then on.
  for ((j = 0; j <= 30; j++)); do
    frames "$run/$kind.dat" "startup
tick $j
key R
dump
$(ticks 30)"
  done | sort -u >"$run/$kind.cleared"
  start "$dir" || continue
  if expect_screen "the pet in front with the $kind icon" 5 "$run/$kind.frames"; then
    press r
    expect_screen "cleared by R" 5 "$run/$kind.cleared" "$run/$kind.frames"
  fi
  window_shown "tuvik options!" && fail "R with a trouble pending opened the options window"
  press x
  poll 10 window_gone "$main_title" || fail "X did not close the main window"
  finish
  if file_size_is "$dir/ctuvik.dat" 2176; then
    replay "$run/$kind.dat" "$dir/ctuvik.dat" "key R" ||
      fail "X: ctuvik.dat (time $(savedtime "$dir/ctuvik.dat")) is not what the driver writes for the same life"
  else fail "X: ctuvik.dat was not written"; fi
done

echo "== the reset: the question, H, I and the sound cue"
dir=$(fresh reset)
frames - "startup
dump" >"$run/blank.frames"
frames - "startup
key i yes
tick
dump" >"$run/H.frames"
frames - "startup
key i yes
tick 2
dump" >"$run/I.frames"
: >"$sound"
if start "$dir"; then
  expect_screen "blank, waiting for a new pet" 5 "$run/blank.frames"
  press i
  if poll 10 window_shown "Reset tuvik?"; then
    child_text_is "Reset tuvik?" "Do you really want to reset your tuvik?" || fail "the reset question is not \"Do you really want to reset your tuvik?\""
    probe click "Reset tuvik?" "Yes"
    poll 10 window_gone "Reset tuvik?" || fail "Yes did not close the question"
    expect_screen "H" 5 "$run/H.frames" && expect_screen "I" 3 "$run/I.frames"
    if poll 10 file_grown "$sound" 1000; then
      note "sound: $(stat -c %s "$sound") bytes reached ALSA's default device"
    else fail "sound: the reset's cue did not reach ALSA's default device ($(stat -c %s "$sound") bytes)"; fi
  else fail "i did not ask \"Reset tuvik?\""; fi
  press x
  poll 10 window_gone "$main_title" || fail "X did not close the main window"
  finish
  file_size_is "$dir/ctuvik.dat" 2176 || fail "X after the reset did not save the new pet"
fi

echo "== the dot screen at every DPI: one look, as light as at 96 dpi"
# Wine's DPI is the prefix's LogPixels, read when a program starts. A clock of 100 ms brings the
# greeting's lit dots at once after a reset.
logpixels() { "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1; }
dotscreen_ok() {  # dotscreen_ok MODE: the client area's dot screen passes tests/win32/dotscreen.py
  local c
  c=$(probe client "$main_title") || return 1
  read -r cx cy cw ch <<<"$c"
  import -silent -window root -crop "${cw}x${ch}+${cx}+${cy}" -depth 8 rgb:"$run/dots.rgb" 2>/dev/null &&
    dots_seen=$(python3 "$top/tests/win32/dotscreen.py" "$run/dots.rgb" "$cw" "$ch" "$dpi" "$1" 2>&1)
}
mean96=""
for dpi in 96 120 144 168 192 288; do
  logpixels "$dpi"
  dir=$(fresh "dpi$dpi")
  TUVIK_TICK_MS=100 start "$dir" || continue
  if poll 5 dotscreen_ok blank; then
    mean=$(sed -n 's/.*mean \([0-9.]*\).*/\1/p' <<<"$dots_seen")
    [ -n "$mean96" ] || mean96=$mean
    if awk -v a="$mean" -v b="$mean96" 'BEGIN { d = a - b; exit !(d <= 10 && d >= -10) }'; then
      note "$dpi dpi, blank: $dots_seen"
    else fail "$dpi dpi: the blank screen's mean $mean is not within 10 of 96 dpi's $mean96 ($dots_seen)"; fi
  else fail "$dpi dpi, blank: $dots_seen"; fi
  press i
  if poll 10 window_shown "Reset tuvik?"; then
    probe click "Reset tuvik?" "Yes"
    if poll 5 dotscreen_ok lit; then note "$dpi dpi, lit: $dots_seen"; else fail "$dpi dpi, lit: $dots_seen"; fi
    if [ "$dpi" = 96 ]; then
      # The window's monitor changes to 144 dpi (WM_DPICHANGED, sent as Windows would).
      probe dpi "$main_title" 144
      dpi=144
      if poll 5 dotscreen_ok lit; then note "after WM_DPICHANGED to 144 dpi, lit: $dots_seen"
      else fail "after WM_DPICHANGED to 144 dpi: $dots_seen"; fi
    fi
  else fail "$dpi dpi: i did not ask \"Reset tuvik?\""; fi
  press x
  poll 10 window_gone "$main_title" || fail "X did not close the main window at $dpi dpi"
  finish
done
logpixels 96

echo "== a screen reader follows the dot screen: a trouble, R, a reset"
# The dot screen is a graphic (role 0x28) named with what it shows; each change is announced
# (EVENT_OBJECT_NAMECHANGE), which probe watch hears from outside as a screen reader does.
dir=$(fresh reader "$run/poo.dat")
announced() { tr -d '\r' <"$run/announced.txt" | grep -Fxq -- "$1"; }
screen_named() { probe acc "$main_title" "#VirtualTuvikDotScreen" | cut -d'|' -f1,2 | grep -Fxq -- "$1"; }
if TUVIK_TICK_MS=100 start "$dir"; then
  droppings="Your tuvik sits beside its droppings. Press R to clean up."
  if poll 5 screen_named "$droppings|28"; then note "screen reader: the dot screen reads \"$droppings\""
  else fail "the dot screen does not read \"$droppings\" as a graphic: $(probe acc "$main_title" "#VirtualTuvikDotScreen")"; fi
  "$wine" "$probe" watch "$main_title" "#VirtualTuvikDotScreen" 20 >"$run/announced.txt" 2>/dev/null &
  watcher=$!
  poll 10 announced watching || fail "the event watcher did not start"
  press r
  poll 5 announced "Your tuvik is walking." || fail "R: no \"Your tuvik is walking.\" announced"
  press i
  if poll 10 window_shown "Reset tuvik?"; then
    probe click "Reset tuvik?" "Yes"
    for said in "Greeting: the letter H." "Greeting: the letter I."; do
      poll 5 announced "$said" || fail "the reset: no \"$said\" announced"
    done
  else fail "i did not ask \"Reset tuvik?\""; fi
  note "announced: $(tr -d '\r' <"$run/announced.txt" | grep -v '^watching$' | paste -sd'|' - | sed 's/|/ | /g')"
  kill "$watcher" 2>/dev/null || true
  wait "$watcher" 2>/dev/null || true
  press x
  poll 10 window_gone "$main_title" || fail "X did not close the main window"
  finish
fi

echo "== sound files no player decodes: the built-in copy plays instead"
# The file plugin writes the samples as they are played; the built-in copy is 16-bit PCM, which
# reaches it unchanged: its data chunk is what must arrive.
builtin_samples="$run/builtin.raw"
tail -c +45 "$top/assets/sound1.mus" >"$builtin_samples"
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
# extensible FILE CHANNELS RATE BITS SUBFORMAT: a twentieth of a second of noise in a WAVE file
# tagged extensible, whose sub-format tag is SUBFORMAT (6: A-law), or "none" for no extension.
extensible() {
  local ch=$2 rate=$3 bits=$4 sub=$5 align n fmtsize=40
  align=$((ch * bits / 8))
  n=$((rate / 20 * align))
  [ "$sub" != none ] || fmtsize=16
  {
    printf 'RIFF'; le32 $((4 + 8 + fmtsize + 8 + n)); printf 'WAVEfmt '; le32 $fmtsize
    le16 65534; le16 "$ch"; le32 "$rate"; le32 $((rate * align)); le16 $align; le16 "$bits"
    if [ "$sub" != none ]; then
      le16 22; le16 "$bits"; le32 0; le16 "$sub"
      printf '\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71'
    fi
    printf 'data'; le32 $n
    head -c $n /dev/urandom
  } >"$1"
}
builtin_arrived() { [ -s "$sound" ] && tail -c "$(stat -c %s "$builtin_samples")" "$sound" | cmp -s - "$builtin_samples"; }
dir=$(fresh badsound)
if start "$dir"; then
  for bad in "none 2 44100 16 without its extension" "6 1 8000 8 with the A-law sub-format"; do
    read -r sub ch rate bits what <<<"$bad"
    extensible "$dir/sound1.mus" "$ch" "$rate" "$bits" "$sub"
    : >"$sound"
    press i
    if poll 10 window_shown "Reset tuvik?"; then
      probe click "Reset tuvik?" "Yes"
      poll 10 window_gone "Reset tuvik?" || fail "Yes did not close the question"
      if poll 10 builtin_arrived; then
        note "sound: a file tagged extensible $what: the built-in copy reached ALSA"
      else fail "sound: a file tagged extensible $what: not the built-in copy but $(stat -c %s "$sound") bytes reached ALSA"; fi
    else fail "i did not ask \"Reset tuvik?\""; fi
  done
  press x
  poll 10 window_gone "$main_title" || fail "X did not close the main window"
  finish
fi

echo "== one look: the three windows of both programs, pixel by pixel"
# The Qt program beside the driver's build (or TUVIK_QT_PROGRAM) shows the same states on the
# same display: a walking pet whose clock does not tick, its statistics, the options window
# with the feed button focused. Both draw the windows' texts in the same face: first the
# prefix's "MS Sans Serif", given to the Qt program through a fontconfig file of its own (as
# BDF copies: FreeType finds no characters in a .fon), where every pixel must be equal but in
# the platform's push buttons and its shade of the button face; then, with "MS Sans Serif"
# taken out of the prefix and not given to Qt, the first fallback face both find, condensed
# as the face table says, where each program smooths the outlines its own way and only the
# texts' lines and ink boxes must agree (compare.py). The keys' captions are in each
# platform's own default font, a face of its own on each: they may differ.
qt_program="${TUVIK_QT_PROGRAM:-$(dirname "$driver")/../app/virtual-tuvik}"
look_areas="${TUVIK_LOOK_AREAS:-$(dirname "$driver")/../tests/win32/look-areas}"
# capture NAME TITLE X Y W H: the client area at (X, Y) on the screen into NAME.rgb.
capture() { import -silent -window root -crop "${5}x${6}+${3}+${4}" -depth 8 rgb:"$run/$1.rgb"; }
qt_capture() {  # qt_capture NAME TITLE: a Qt window is its client area
  local x=0 y=0 w=0 h=0
  qt_id=""
  qt_found() { qt_id=$(window_id "$1"); [ -n "$qt_id" ]; }
  poll 5 qt_found "$2" || return 1
  local id=$qt_id
  eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF} /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
  capture "$1" "$2" "$x" "$y" "$w" "$h"
}
win_capture() {  # win_capture NAME TITLE: Win32 says where the client area is
  local c
  c=$(probe client "$2") || return 1
  read -r cx cy cw ch <<<"$c"
  capture "$1" "$2" "$cx" "$cy" "$cw" "$ch"
}
# show_three qt|win: the main window, then L's statistics, then R's options, each captured.
show_three() {
  ${1}_capture "$1-main" "$main_title"
  press l
  poll 10 window_shown "Statistics" || { fail "$1: L did not open the statistics window"; return 1; }
  sleep 0.5  # nothing to poll for: the window's first paint
  ${1}_capture "$1-statistics" "Statistics"
  press r
  poll 10 window_shown "tuvik options!" || { fail "$1: R did not open the options window"; return 1; }
  sleep 0.5
  ${1}_capture "$1-options" "tuvik options!"
}
# one_look FACE [--ink]: both programs' three windows, compared; the Qt program finds its fonts
# through FONTCONFIG_FILE as the caller sets it.
one_look() {
  local face=$1 mode=${2:-} name width height bg
  rm -f "$run"/qt-*.rgb "$run"/win-*.rgb
  dir=$(fresh look-qt "$run/walk.dat")
  (cd "$dir" && TUVIK_TICK_MS=2000000000 QT_QPA_PLATFORM=xcb exec "$qt_program") >"$run/qt.log" 2>&1 &
  qt_pid=$!
  if poll 20 window_shown "$main_title"; then
    main=$(window_id "$main_title")
    show_three qt || fail "$face: the Qt program: the three windows were not all captured"
  else fail "$face: the Qt program's window did not appear"; fi
  kill "$qt_pid" 2>/dev/null || true
  wait "$qt_pid" 2>/dev/null || true
  poll 10 window_gone "$main_title" || true
  dir=$(fresh look-win "$run/walk.dat")
  if TUVIK_TICK_MS=2000000000 start "$dir"; then
    show_three win || fail "$face: the Windows program: the three windows were not all captured"
    press x
    poll 10 window_gone "$main_title" || fail "X did not close the main window"
    finish
  fi
  for w in main:158:149:49,39 statistics:330:247 options:237:101; do
    IFS=: read -r name width height bg <<<"$w"
    "$look_areas" "$name" >"$run/$name.areas"
    if [ -f "$run/qt-$name.rgb" ] && [ -f "$run/win-$name.rgb" ]; then
      python3 "$top/tests/win32/compare.py" $mode "$name" "$width" "$height" "$run/qt-$name.rgb" \
        "$run/win-$name.rgb" "$run/$name.areas" $bg | sed "s/^/  $face: /" ||
        fail "one look in $face: the $name window differs"
    fi
  done
}
if [ -x "$qt_program" ] && [ -x "$look_areas" ]; then
  qt_fonts="$run/qt-fonts"
  mkdir -p "$qt_fonts/faces"
  python3 "$top/tests/win32/fon2bdf.py" "$sans_serif" "$qt_fonts/faces"
  cat >"$qt_fonts/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$qt_fonts/faces</dir>
  <cachedir>$qt_fonts/cache</cachedir>
  <selectfont><acceptfont><pattern>
    <patelt name="family"><string>MS Sans Serif</string></patelt>
  </pattern></acceptfont></selectfont>
</fontconfig>
EOF
  export FONTCONFIG_FILE="$qt_fonts/fonts.conf"
  found=$(fc-match -f '%{family} %{pixelsize} %{file}' 'MS Sans Serif:pixelsize=11')
  note "the Qt program's fontconfig: \"MS Sans Serif\" at 11 px is $found"
  [[ "$found" == "MS Sans Serif 11 $qt_fonts/faces/"* ]] ||
    fail "the Qt program's fontconfig does not give the prefix's \"MS Sans Serif\""
  one_look "MS Sans Serif"
  unset FONTCONFIG_FILE
  # The prefix without "MS Sans Serif": its file is moved aside while the Windows program runs.
  mv "$prefix_fonts/sserife.fon" "$run/sserife.fon.aside"
  one_look "a fallback face" --ink
  mv "$run/sserife.fon.aside" "$prefix_fonts/sserife.fon"
else
  note "one look: skipped, no Qt program at $qt_program or no $look_areas"
fi

echo "== the end of the Windows session saves the pet"
dir=$(fresh session "$run/walk.dat")
if start "$dir"; then
  expect_screen "the walking pet" 5 "$run/walk.frames"
  # A tick or two first: the legs move at every tick.
  first=$shown_grid
  grep -Fxv -- "$first" "$run/walk.frames" >"$run/walk.moved"
  expect_screen "the walking pet, a step later" 5 "$run/walk.moved"
  before=$(savedtime "$dir/ctuvik.dat")
  "$wine" wineboot --end-session >/dev/null 2>&1 || true
  if poll 15 process_ended "$program_pid" && file_size_is "$dir/ctuvik.dat" 2176; then
    replay "$run/walk.dat" "$dir/ctuvik.dat" "" ||
      fail "end of session: ctuvik.dat (time $(savedtime "$dir/ctuvik.dat"), was $before) is not what the driver writes"
  else fail "wineboot --end-session did not end the program with the pet saved"; fi
  finish
  # The session's end stops the persistent server too; start it again for what follows.
  "$wineserver" -p 2>/dev/null || true
fi

echo "== a second toy on the same folder is told so and leaves the pet alone"
dir=$(fresh second "$run/walk.dat")
titled() { xdotool search --onlyvisible --name "$(title_regex "$main_title")" 2>/dev/null || true; }
two_titled() { [ "$(titled | wc -l)" -ge 2 ]; }
if start "$dir"; then
  # The lock file is hidden. Wine keeps a file's DOS attributes in an extended attribute (and
  # shows every dot file as hidden, so asking through Wine would prove nothing).
  lockattr=$(python3 -c 'import os, sys; print(os.getxattr(sys.argv[1], "user.DOSATTRIB").decode())' \
    "$dir/.ctuvik.lock" 2>/dev/null || true)
  if [[ "$lockattr" =~ ^0x[0-9a-fA-F]+$ ]] && (( lockattr & 2 )); then
    note "the lock file is hidden (DOS attributes $lockattr)"
  else
    fail "the lock file .ctuvik.lock is not hidden (DOS attributes '$lockattr')"
  fi
  cp "$dir/ctuvik.dat" "$run/second.before"
  (cd "$dir" && exec "$wine" "$exe") >"$run/second.log" 2>&1 &
  second_pid=$!
  if poll 20 two_titled; then
    box=$(titled | grep -vx "$main" | head -n 1)
    xdotool windowactivate "$box" >/dev/null 2>&1 || true
    xdotool key --window "$box" Return >/dev/null 2>&1 || true
    poll 10 process_ended "$second_pid" || { fail "the second toy did not end after its box"; kill "$second_pid" 2>/dev/null; }
  else
    fail "the second toy showed no box"
    kill "$second_pid" 2>/dev/null || true
  fi
  wait "$second_pid" 2>/dev/null || true
  cmp -s "$dir/ctuvik.dat" "$run/second.before" || fail "the second toy changed ctuvik.dat"
  grep -q 'already open' "$run/second.log" || fail "the second toy wrote no reason to standard error: $(cat "$run/second.log")"
  window_shown "$main_title" || fail "the first toy's window went away"
  press x
  poll 10 window_gone "$main_title" || fail "X did not close the first toy"
  finish
  file_size_is "$dir/ctuvik.dat" 2176 || fail "the first toy did not save at X"
fi

echo "== started in the Windows folder or the system folder: a box, status 1, nothing written"
# As Windows does when a shortcut's folder cannot be entered. The first start comes from the
# Unix side (Wine names the folder as it is stored), the second through start /d, in capitals.
winvar() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
windir_w=$(winvar WINDIR)
windir=$("$wine" winepath -u "$windir_w" 2>/dev/null)
sysdir=$("$wine" winepath -u "$windir_w\\system32" 2>/dev/null)
sysdir_caps=$(printf '%s\\SYSTEM32' "$windir_w" | tr '[:lower:]' '[:upper:]')
for how in windows system32; do
  rm -f "$windir/ctuvik.dat" "$windir/.ctuvik.lock" "$sysdir/ctuvik.dat" "$sysdir/.ctuvik.lock"
  if [ $how = windows ]; then
    where=$windir_w
    (cd "$windir" && exec "$wine" "$exe") >"$run/sysfolder.log" 2>&1 &
  else
    where=$sysdir_caps
    "$wine" start /wait /d "$sysdir_caps" "$("$wine" winepath -w "$exe" 2>/dev/null)" >"$run/sysfolder.log" 2>&1 &
  fi
  folder_pid=$!
  if poll 20 window_shown "$main_title"; then
    texts=$(probe texts "$main_title" | cut -d'|' -f2- || true)
    if grep -Fiq "started in $where," <<<"$texts" && grep -Fq "lives in the folder the toy is started in" <<<"$texts"; then
      note "$how: the box says where it was started ($where) and where the pet lives"
    else
      fail "$how: the window that appeared is not the box about the folder; it shows:"
      sed 's/^/    /' <<<"$texts" >&2
    fi
    probe click "$main_title" "OK" || true
  else fail "$how: no box appeared"; fi
  if poll 10 process_ended "$folder_pid"; then
    folder_status=0
    wait "$folder_pid" || folder_status=$?
    [ "$folder_status" = 1 ] || fail "$how: exit status $folder_status, not 1"
  else
    fail "$how: the program did not end after its box"
    kill "$folder_pid" 2>/dev/null || true
  fi
  for f in "$windir/ctuvik.dat" "$windir/.ctuvik.lock" "$sysdir/ctuvik.dat" "$sysdir/.ctuvik.lock"; do
    [ ! -e "$f" ] || fail "$how: the program wrote $f"
  done
done

echo "== the installer: silent install, the shortcut"
appdata=$(winvar APPDATA) localappdata=$(winvar LOCALAPPDATA) startmenu="$(winvar APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs"
datadir_w="$appdata\\Virtual Tuvik" instdir_w="$localappdata\\Programs\\Virtual Tuvik"
datadir=$("$wine" winepath -u "$datadir_w" 2>/dev/null) instdir=$("$wine" winepath -u "$instdir_w" 2>/dev/null)
lnk_w="$startmenu\\Virtual Tuvik.lnk"
lnk=$("$wine" winepath -u "$lnk_w" 2>/dev/null)
uninstkey='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VirtualTuvik'
# The setup's boxes and first page carry this title; later pages add a space, their empty subtitle.
setup_title="Virtual Tuvik Setup" pages_title="Virtual Tuvik Setup "
rm -rf "$datadir" "$instdir" "$lnk"
"$wine" reg delete "$uninstkey" /f >/dev/null 2>&1 || true

# runsetup EXE ARGS...: runs an installer or uninstaller to its end; $status is its exit status.
runsetup() { status=0; "$wine" "$@" >/dev/null 2>&1 || status=$?; }
# setup_ended: waits for the run started in the background ($setup_pid) and sets its status.
setup_ended() {
  poll 20 process_ended "$setup_pid" || kill "$setup_pid" 2>/dev/null
  status=0
  wait "$setup_pid" || status=$?
}
# uninstall_inplace: the uninstaller run where it lies (NSIS's _?=), which waits and returns its
# status; _?= must come unquoted, so it goes through a batch file.
# uninstall_inplace [ARG]: so, silently or (ARG "-") through its pages, in the background,
# $setup_pid then being the run to wait for.
uninstall_inplace() {
  local silent="/S "
  [ "${1:-}" != - ] || silent=""
  printf '"%s\\uninstall.exe" %s_?=%s\r\nexit /b %%errorlevel%%\r\n' "$instdir_w" "$silent" "$instdir_w" >"$run/uninstall.bat"
  if [ -n "$silent" ]; then
    runsetup cmd /c "$("$wine" winepath -w "$run/uninstall.bat" 2>/dev/null)"
  else
    "$wine" cmd /c "$("$wine" winepath -w "$run/uninstall.bat" 2>/dev/null)" >/dev/null 2>&1 &
    setup_pid=$!
  fi
}
# installed: what an install leaves (the program's folder, the shortcut, the installed-programs
# entry), to tell that a run changed nothing; pet: the pet's folder.
pet() { (cd "$datadir" 2>/dev/null && find . -type f ! -name .ctuvik.lock -exec md5sum {} + | sort -k 2); }
installed() {
  (cd "$instdir" 2>/dev/null && find . -type f -exec md5sum {} + | sort -k 2)
  [ ! -f "$lnk" ] || md5sum <"$lnk"
  "$wine" reg query "$uninstkey" 2>/dev/null | tr -d '\r' | sort
}
# ondisk: the program's folder and the pet's folder, for the log.
ondisk() {
  printf 'program folder: %s; pet folder: %s' "$(ls -A "$instdir" 2>/dev/null | tr '\n' ' ')" \
    "$(ls -A "$datadir" 2>/dev/null | grep -vx .ctuvik.lock | tr '\n' ' ')"
}
entry() { "$wine" reg query "$uninstkey" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"; }

t0=$(now_ms)
runsetup "$setup" /S
note "silent install of $version: status $status in $(( $(now_ms) - t0 )) ms; setup $(stat -c %s "$setup") bytes"
[ "$status" = 0 ] || fail "setup /S exited with status $status"
for f in "$instdir/virtual-tuvik.exe" "$instdir/uninstall.exe" "$datadir/sound1.mus" "$lnk"; do
  [ -f "$f" ] || fail "after the install $f is missing"
done
cmp -s "$instdir/virtual-tuvik.exe" "$exe" || fail "the installed program is not $exe"
for v in "DisplayName=Virtual Tuvik" "DisplayVersion=$version" "URLInfoAbout=https://www.tuvikworks.example/" \
  "DisplayIcon=\"$instdir_w\\virtual-tuvik.exe\",0"; do
  [ "$(entry "${v%%=*}")" = "${v#*=}" ] || fail "installed-programs entry: ${v%%=*} is '$(entry "${v%%=*}")', not '${v#*=}'"
done
mapfile -t link < <(probe link "$lnk_w")
if [ "${link[0]:-}" = "$instdir_w\\virtual-tuvik.exe" ] && [ "${link[1]:-}" = "$datadir_w" ]; then
  note "shortcut: ${link[0]}, started in ${link[1]}"
else
  fail "shortcut: target '${link[0]:-}' and working directory '${link[1]:-}', expected '$instdir_w\\virtual-tuvik.exe' and '$datadir_w'"
fi
# Started as the Start menu starts it: through the shell, from the shortcut.
"$wine" start "$lnk_w" >/dev/null 2>&1 || true
if poll 20 window_shown "$main_title"; then
  main=$(window_id "$main_title")
  press i
  if poll 10 window_shown "Reset tuvik?"; then
    probe click "Reset tuvik?" "Yes"
    expect_screen "H, from the shortcut" 5 "$run/H.frames"
  else fail "i did not ask \"Reset tuvik?\""; fi
  press x
  if poll 10 window_gone "$main_title" && poll 10 file_size_is "$datadir/ctuvik.dat" 2176; then
    note "the shortcut's program keeps its pet in $datadir_w"
  else fail "the program started from the shortcut did not save ctuvik.dat in $datadir_w"; fi
else fail "the shortcut did not start the program"; fi

# toy_from_shortcut DAT: the installed toy started from the shortcut on a copy of DAT; $main is
# its window, told apart from any other toy's.
new_toy() {
  local id
  for id in $(titled); do grep -qx -- "$id" <<<"$1" || { main=$id; return 0; }; done
  return 1
}
toy_from_shortcut() {
  local others
  others=$(titled)
  cp "$1" "$datadir/ctuvik.dat"
  "$wine" start "$lnk_w" >/dev/null 2>&1 || true
  poll 20 new_toy "$others" || { fail "the shortcut did not start the program"; return 1; }
  # Some life before anything closes it: the legs move at every tick.
  expect_screen "the walking pet" 5 "$run/walk.frames" || return 1
  grep -Fxv -- "$shown_grid" "$run/walk.frames" >"$run/walk.moved"
  expect_screen "the walking pet, a step later" 5 "$run/walk.moved"
}
toy_open() { titled | grep -x -- "$1" >/dev/null; }
toy_closed() { ! toy_open "$1"; }
# closed_and_saved WINDOW DAT: the toy of WINDOW has closed and saved the pet it was started on.
closed_and_saved() {
  if ! poll 10 toy_closed "$1"; then
    fail "$2: the toy from the program's folder is still open"
  elif ! poll 10 file_size_is "$datadir/ctuvik.dat" 2176 || ! replay "$3" "$datadir/ctuvik.dat" "" ||
    [ "$(savedtime "$datadir/ctuvik.dat")" -le "$(savedtime "$3")" ]; then
    fail "$2: ctuvik.dat (time $(savedtime "$datadir/ctuvik.dat")) is not the pet as saved at the close"
  fi
}

echo "== a later version ($next), signed with a throw-away certificate"
cert="$run/cert"
mkdir -p "$cert" "$run/next"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$cert/key.pem" -out "$cert/cert.pem" -days 2 \
  -subj "/CN=Virtual Tuvik test signing" -addext "extendedKeyUsage=codeSigning" 2>/dev/null
openssl pkcs12 -export -out "$cert/cert.p12" -inkey "$cert/key.pem" -in "$cert/cert.pem" -passout pass:throwaway
exe_next="$run/next/virtual-tuvik.exe" setup_next="$run/next/VirtualTuvik-$next-setup.exe"
cp "$exe" "$exe_next"
t0=$(now_ms)
if ! TUVIK_SIGN_PKCS12="$cert/cert.p12" TUVIK_SIGN_PASSWORD=throwaway "$top/tools/sign-windows.sh" "$exe_next" >/dev/null ||
  ! TUVIK_SIGN_PKCS12="$cert/cert.p12" TUVIK_SIGN_PASSWORD=throwaway "$top/tools/make-setup.sh" "$exe_next" "$setup_next" "$next" >/dev/null; then
  fail "could not sign and pack $next"
fi
note "signed $next setup: $(stat -c %s "$setup_next") bytes in $(( $(now_ms) - t0 )) ms"
signed() { osslsigncode verify -CAfile "$cert/cert.pem" -in "$1" >/dev/null 2>&1; }
signed "$setup" && fail "the unsigned build's setup carries a signature that verifies"

echo "== update to $next, silent, while the toy runs; a portable toy elsewhere is left alone"
portable=$(fresh portable)
cp "$exe" "$portable/virtual-tuvik.exe"
(cd "$portable" && exec "$wine" "$portable/virtual-tuvik.exe") >"$run/portable.log" 2>&1 &
program_pid=$!
poll 20 window_shown "$main_title" || fail "the portable toy did not start"
portable_main=$(window_id "$main_title")
printf 'RIFF\0\0\0\0WAVE my own sound' >"$datadir/sound1.mus"
cp "$datadir/sound1.mus" "$run/own-sound.mus"
old_uninstaller=$(md5sum <"$instdir/uninstall.exe")
if toy_from_shortcut "$run/walk.dat"; then
  runsetup "$setup_next" /S
  note "update $version -> $next /S: status $status; $(ondisk)"
  [ "$status" = 0 ] || fail "update /S exited with status $status"
  closed_and_saved "$main" "update" "$run/walk.dat"
fi
cmp -s "$datadir/sound1.mus" "$run/own-sound.mus" || fail "update: the user's sound1.mus was replaced"
cmp -s "$instdir/virtual-tuvik.exe" "$exe_next" || fail "update: the program was not replaced"
[ "$(md5sum <"$instdir/uninstall.exe")" != "$old_uninstaller" ] || fail "update: the uninstaller was not replaced"
[ "$(ls -A "$instdir" | tr '\n' ' ')" = "sound1.mus uninstall.exe virtual-tuvik.exe " ] ||
  fail "update: the program's folder holds $(ls -A "$instdir" | tr '\n' ' ')"
[ "$(entry DisplayVersion)" = "$next" ] || fail "update: the entry says version $(entry DisplayVersion)"
for f in "$instdir/virtual-tuvik.exe" "$instdir/uninstall.exe" "$setup_next"; do
  if signed "$f"; then note "signature verifies: $(basename "$f")"; else fail "no valid signature on $f"; fi
done
if toy_open "$portable_main" && ! process_ended "$program_pid"; then
  note "the portable toy in $portable runs on"
  main=$portable_main
  press x
  finish
else fail "the update closed the portable toy"; fi

echo "== $version over $next: refused when silent, asked first otherwise"
before=$(installed; pet)
runsetup "$setup" /S
note "$version over $next /S: status $status"
[ "$status" = 4 ] || fail "an older version over a newer one: /S status $status, not 4"
"$wine" "$setup" >/dev/null 2>&1 &
setup_pid=$!
if poll 20 child_text_is "$setup_title" "No"; then
  probe texts "$setup_title" | grep "Replace it with the older $version?" >/dev/null ||
    fail "the downgrade question reads: $(probe texts "$setup_title" | cut -d'|' -f2- | tr '\n' ' ')"
  probe click "$setup_title" "No"
else fail "the older setup did not ask before replacing a newer version"; fi
setup_ended
note "$version over $next, answered No: status $status"
[ "$status" = 4 ] || fail "declined downgrade: status $status, not 4"
[ "$(installed; pet)" = "$before" ] || fail "a refused downgrade changed the installation"

echo "== $next again through the pages while the toy runs: repair, finish starts the toy"
on_page() { child_text_is "$setup_title" "$1" || child_text_is "$pages_title" "$1"; }
uninstall_title="Virtual Tuvik Uninstall"
on_uninstall_page() { child_text_is "$uninstall_title" "$1" || child_text_is "$uninstall_title " "$1"; }
uninstall_click() { probe click "$uninstall_title" "$1" || probe click "$uninstall_title " "$1"; }
uninstall_texts() { { probe texts "$uninstall_title"; probe texts "$uninstall_title "; } | cut -d'|' -f2- | grep . || true; }
setup_texts() { { probe texts "$setup_title"; probe texts "$pages_title"; } | cut -d'|' -f2- | grep . || true; }
click_when() { poll 20 on_page "$1" && { probe click "$setup_title" "$1" || probe click "$pages_title" "$1"; }; }
if toy_from_shortcut "$run/walk.dat"; then
  closing=$main
  "$wine" "$setup_next" >/dev/null 2>&1 &
  setup_pid=$!
  if click_when "Next >" && click_when "Install" && poll 30 on_page "Start Virtual Tuvik"; then
    closed_and_saved "$closing" "repair through the pages" "$run/walk.dat"
    cp "$datadir/ctuvik.dat" "$run/repaired.dat"
    on_page "Virtual Tuvik $next" || fail "the setup's branding text is not \"Virtual Tuvik $next\""
    others=$(titled)
    click_when "Finish"
    poll 20 new_toy "$others" || fail "Finish with \"Start Virtual Tuvik\" ticked did not start the toy"
  else fail "the pages did not lead to the finish page with \"Start Virtual Tuvik\""; fi
  setup_ended
  note "repair through the pages: status $status; $(ondisk)"
  [ "$status" = 0 ] || fail "repair through the pages: status $status"
fi

echo "== a toy whose save fails: the update and the uninstall wait for it and change nothing"
# break_save PATH...: writing there fails from now on (for root, which writes through
# permissions, the paths are made immutable); mend_save undoes it.
break_save() {
  local p
  for p in "$@"; do
    if [ "$(id -u)" != 0 ]; then chmod a-w "$p" || return 1; else chattr +i "$p" 2>/dev/null || return 1; fi
    broken+=("$p")
  done
}
mend_save() {
  local p
  for p in "${broken[@]}"; do
    if [ "$(id -u)" != 0 ]; then chmod u+w "$p"; else chattr -i "$p"; fi
  done
  broken=()
}
if toy_open "${main:-none}" && break_save "$datadir" "$datadir/ctuvik.dat"; then
  before=$(installed) before_pet=$(pet)
  runsetup "$setup_next" /S
  note "update /S with the toy unable to save: status $status; $(ondisk)"
  [ "$status" = 3 ] || fail "update with a toy that cannot save: /S status $status, not 3"
  [ "$(installed)" = "$before" ] || fail "the blocked update changed the installation"
  [ "$(pet)" = "$before_pet" ] || fail "the blocked update changed the pet's folder"
  toy_open "$main" || fail "the blocked update ended the toy"
  uninstall_inplace
  note "uninstall /S with the toy unable to save: status $status; $(ondisk)"
  [ "$status" = 3 ] || fail "uninstall with a toy that cannot save: /S status $status, not 3"
  [ "$(installed)" = "$before" ] || fail "the blocked uninstall changed the installation"
  [ "$(pet)" = "$before_pet" ] || fail "the blocked uninstall changed the pet's folder"
  # Through the pages: a box says so in words, with Retry and Cancel; Cancel stops the setup.
  "$wine" "$setup_next" >/dev/null 2>&1 &
  setup_pid=$!
  if click_when "Next >" && click_when "Install" && poll 20 on_page "Retry"; then
    setup_texts | grep "is still running from .* and must be closed first" >/dev/null ||
      fail "the box about the running toy reads: $(setup_texts | tr '\n' ' ')"
    click_when "Cancel"
    if poll 10 on_page "Installation Aborted"; then
      note "the setup's page: $(setup_texts | grep -x 'Installation Aborted\|Setup was not completed successfully.' | tr '\n' ' ')"
    else fail "after Cancel the setup shows: $(setup_texts | tr '\n' ' ')"; fi
    click_when "Cancel"
  else fail "the setup through the pages did not ask for the running toy to be closed"; fi
  setup_ended
  note "update through the pages with the toy unable to save, Cancel: status $status"
  [ "$status" = 3 ] || fail "update through the pages with a toy that cannot save: status $status, not 3"
  [ "$(installed)" = "$before" ] || fail "the cancelled update changed the installation"
  # The uninstaller through its pages: the same box, and Cancel leaves everything.
  uninstall_inplace -
  if poll 20 on_uninstall_page "Uninstall" && uninstall_click "Uninstall" && poll 20 on_uninstall_page "Retry"; then
    uninstall_texts | grep "is still running from .* and must be closed first" >/dev/null ||
      fail "the uninstaller's box about the running toy reads: $(uninstall_texts | tr '\n' ' ')"
    uninstall_click "Cancel"
    poll 10 on_uninstall_page "Uninstallation Aborted" && uninstall_click "Cancel"
  else fail "the uninstaller through its pages did not ask for the running toy to be closed"; fi
  setup_ended
  note "uninstall _?= through the pages with the toy unable to save, Cancel: status $status"
  [ "$status" = 3 ] || fail "uninstall through the pages with a toy that cannot save: status $status, not 3"
  [ "$(installed)" = "$before" ] || fail "the cancelled uninstall changed the installation"
  # The toy asks whether to quit without saving; No keeps it running.
  only_main() { [ "$(titled)" = "$main" ]; }
  if poll 10 probe click "$main_title" "No"; then
    poll 10 only_main || fail "the toy's question did not go away"
  else fail "the toy that could not save asked nothing"; fi
  mend_save
  toy_open "$main" || fail "the toy did not run on after its failed save"
  # Files of the program that cannot be written: the update stops, names the file and leaves
  # the old program working; so does the uninstall. A file that is not writable stops only root
  # (made immutable): its folder's permissions let anyone else rename it.
  # what | made unwritable | only as root
  for c in "a folder that cannot be written|$instdir|" \
    "a sound1.mus that cannot be replaced, met after the program is swapped|$instdir/sound1.mus|root"; do
    IFS='|' read -r what path rootonly <<<"$c"
    [ -z "$rootonly" ] || [ "$(id -u)" = 0 ] || continue
    break_save "$path" || { fail "cannot make $path unwritable"; continue; }
    runsetup "$setup_next" /S
    note "update /S, $what: status $status; $(ondisk)"
    [ "$status" = 2 ] || fail "update, $what: /S status $status, not 2"
    [ "$(installed)" = "$before" ] || fail "update, $what: the installation changed"
    mend_save
  done
  toy_open "$main" && fail "the updates did not ask the toy to close"
  break_save "$instdir"
  "$wine" "$setup_next" >/dev/null 2>&1 &
  setup_pid=$!
  if click_when "Next >" && click_when "Install" && poll 20 on_page "OK"; then
    setup_texts | grep -Fx "$instdir_w\virtual-tuvik.exe.new" >/dev/null ||
      fail "the box about the file reads: $(setup_texts | tr '\n' ' ')"
    click_when "OK"
    poll 10 on_page "Installation Aborted" && click_when "Cancel"
  else fail "the setup through the pages said nothing of the file it could not write"; fi
  setup_ended
  note "update through the pages into a folder that cannot be written: status $status"
  [ "$status" = 2 ] || fail "update through the pages into a folder that cannot be written: status $status, not 2"
  uninstall_inplace
  note "uninstall /S _?= from a folder that cannot be written: status $status; $(ondisk)"
  [ "$status" = 2 ] || fail "uninstall from a folder that cannot be written: /S status $status, not 2"
  [ "$(installed)" = "$before" ] || fail "the failed uninstall changed the installation"
  mend_save
else fail "no toy to test a failed save with (or $datadir cannot be made read-only)"; fi

echo "== uninstall while the toy runs"
toy_open "${main:-none}" || toy_from_shortcut "$run/walk.dat" || true
cp "$datadir/ctuvik.dat" "$run/before-uninstall.dat"
before_sound=$(md5sum <"$datadir/sound1.mus")
runsetup "$instdir_w\\uninstall.exe" /S
# The uninstaller copies itself away and returns at once; its work is watched for.
if poll 30 path_gone "$instdir" && poll 5 path_gone "$lnk" && poll 5 reg_key_gone "$uninstkey"; then
  note "uninstall /S: status $status; program, shortcut and entry removed; $(ondisk)"
else
  fail "uninstall: left behind $(ls -A "$instdir" 2>/dev/null | tr '\n' ' ')$( [ -e "$lnk" ] && echo 'the shortcut ')$(reg_key_gone "$uninstkey" || echo 'the installed-programs entry')"
fi
closed_and_saved "$main" "uninstall" "$run/before-uninstall.dat"
[ "$(md5sum <"$datadir/sound1.mus")" = "$before_sound" ] || fail "uninstall: the pet's sound1.mus changed"

# Only root can pin a file in place (immutable); for others its folder's permissions decide.
if [ "$(id -u)" = 0 ]; then
  echo "== a fresh install that fails midway takes back what it had put in place"
  mkdir -p "$instdir"
  cp "$top/assets/sound1.mus" "$instdir/"
  break_save "$instdir/sound1.mus"
  runsetup "$setup" /S
  note "fresh install /S, a sound1.mus in the way that cannot be replaced: status $status; $(ondisk)"
  [ "$status" = 2 ] || fail "fresh install with a sound1.mus that cannot be replaced: status $status, not 2"
  [ "$(ls -A "$instdir" | tr '\n' ' ')" = "sound1.mus " ] ||
    fail "the failed fresh install left $(ls -A "$instdir" | tr '\n' ' ')"
  reg_key_gone "$uninstkey" && [ ! -e "$lnk" ] || fail "the failed fresh install left its entry or shortcut"
  mend_save
  rm -rf "$instdir"
fi

echo "the Windows stage took $(( $(now_ms) - stage_start )) ms"
if [ "$failed" = 0 ]; then echo "windows: every check passed"; fi
exit "$failed"
