# What tools/measure-idle.sh and tools/measure-idle-windows.sh share; sourced by them. They set
# `work`, `driver` (the scripted driver) and `pids` (what to stop at the end), and for the rounds
# `names` and `subjectpids` (the subjects), `rounds` and `seconds`.

# A pet past its greeting, for a toy to resume, awake, with no trouble and no sleep due for
# hours, well behaved and happy. Fed (the default, 9), it walks: it ages one a tick and changes
# its step every tick; starving (0), its hunger icon blinks and it sounds an alert about five
# times a minute. (Its first half minute may have made it sick or put it to sleep, one time in
# twenty: it would then neither walk nor keep quiet.)
makepet() {  # folder, food
  mkdir -p "$1"
  (cd "$1" && "$driver" >/dev/null) <<SCRIPT
startup
key i yes
tick 30
set lifetime 40000
set eventtime 30000
set sleeptime 30000
set behaviour 9
set mood 9
set foodamount ${2:-9}
set sickflag 0
set sleeping 0
key X
SCRIPT
}

# A virtual X server of the measurement's own: sets `display` (":N").
startxvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=":$(cat "$work/display")"
}

# CPU time (ns, from schedstat), voluntary context switches, both summed over all threads;
# resident and private memory (kB).
sample() {
  local pid=$1 cpu=0 switches=0 n t
  for t in /proc/"$pid"/task/*; do
    n=$(awk '{print $1}' "$t/schedstat" 2>/dev/null || echo 0)
    cpu=$((cpu + ${n:-0}))
    n=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status" 2>/dev/null || echo 0)
    switches=$((switches + ${n:-0}))
  done
  echo "$cpu $switches $(awk '/^Rss:/ {r = $2} /^Private_(Clean|Dirty)/ {p += $2} END {print r, p}' \
    "/proc/$pid/smaps_rollup")"
}

# Rounds: every subject is sampled at the start and the end of each round, in an order that
# turns from round to round. Each subject's rounds go to $work/NAME.rounds as "CPU ms/min,
# wake-ups per 100 s, resident kB, private kB".
measurerounds() {
  local count=${#names[@]} r k i cpu0 sw0 cpu1 sw1 rss private
  local -A start
  for ((r = 0; r < rounds; r++)); do
    for ((k = 0; k < count; k++)); do
      i=$(((k + r) % count))
      start[$i]="$(sample "${subjectpids[$i]}")"
    done
    sleep "$seconds"
    for ((k = 0; k < count; k++)); do
      i=$(((k + r) % count))
      read -r cpu0 sw0 _ _ <<<"${start[$i]}"
      read -r cpu1 sw1 rss private <<<"$(sample "${subjectpids[$i]}")"
      echo "$(((cpu1 - cpu0) * 60 / seconds / 1000000)) $(((sw1 - sw0) * 100 / seconds)) $rss $private" \
        >>"$work/${names[$i]}.rounds"
    done
  done
}

# "median (lowest-highest)" of one column of a subject's rounds, divided by a scale.
stat() {  # name, column, scale, decimals
  sort -n -k"$2,$2" "$work/$1.rounds" | awk -v c="$2" -v s="$3" -v d="$4" '
    { v[NR] = $c / s }
    END {
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.*f (%.*f-%.*f)", d, m, d, v[1], d, v[NR]
    }'
}
