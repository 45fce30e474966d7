#!/usr/bin/env bash
# Makes the save-file seeds of tests/fuzz/corpus/savefile with the scripted driver: real files
# of pets saved by the X key, plus cut and damaged copies. The committed seeds were made with
# it; pets draw from the clock-seeded generator, so a new run gives other (equally good) bytes.
#   tests/fuzz/make-seeds.sh build/driver/tuvik-driver
set -euo pipefail
driver=$(realpath "${1:?usage: make-seeds.sh path/to/tuvik-driver}")
out=$(realpath "$(dirname "$0")")/corpus/savefile
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# save NAME SCRIPT: plays the script in a fresh directory and keeps the file that X saved.
save() {
  rm -f "$work/ctuvik.dat"
  (cd "$work" && printf '%b' "$2" | "$driver" >/dev/null)
  cp "$work/ctuvik.dat" "$out/$1"
}

: > "$out/empty"  # also stands for no file at all: the target tries both for empty input
save full-awake 'startup\nkey i yes\ntick 300\nfeed\npet\nkey X\n'
save full-trouble 'startup\nkey i yes\nset eventtime 40\nset eventtype poo\ntick 40\nkey X\n'
save full-asleep 'startup\nkey i yes\nset eventtime 500\nset sleeptime 30\ntick 40\nkey X\n'
save full-dead 'startup\nkey i yes\nset sleeptime 900\nset lifetime 60\ntick 80\nkey X\n'
save full-greeting 'startup\nkey i yes\ntick 3\nkey X\n'
# A file that was longer keeps its tail when saved over.
head -c 3000 /dev/zero | tr '\0' 'T' > "$work/ctuvik.dat"
(cd "$work" && printf 'startup\nkey i yes\ntick 50\nkey X\n' | "$driver" >/dev/null)
cp "$work/ctuvik.dat" "$out/longer"

head -c 130 "$out/full-awake" > "$out/short"                    # ends after the value of time
head -c 2049 "$out/full-awake" > "$out/cut-inside-value"       # ends inside behaviour
cp "$out/full-trouble" "$out/damaged-text-length"               # eventtype claims 300 bytes
printf '\x2c\x01' | dd of="$out/damaged-text-length" bs=1 seek=1024 conv=notrunc status=none
head -c 1028 "$out/full-trouble" > "$out/text-past-end"         # the text runs past the end
ls -l "$out"
