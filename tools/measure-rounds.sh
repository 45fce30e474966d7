# Sampling shared by tools/measure-idle.sh and tools/measure-idle-windows.sh; sourced by them.
# They set `names` and `subjectpids` (the subjects), `rounds`, `seconds` and `work`.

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
