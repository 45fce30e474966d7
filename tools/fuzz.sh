#!/usr/bin/env bash
# Fuzzes the save-file reader and the scripted driver's parser with libFuzzer (clang, with
# AddressSanitizer and UndefinedBehaviorSanitizer).
#
#   tools/fuzz.sh                  fuzz both targets side by side until Ctrl-C
#   tools/fuzz.sh 600              ... for 600 seconds each
#   tools/fuzz.sh 600 savefile     one target only (savefile or script)
#
# Builds in build-fuzz/. Each target starts from the seeds committed in tests/fuzz/corpus/<target>
# and keeps what it finds in build-fuzz/corpus/<target>, so later runs go on from there. A
# crashing input is written to build-fuzz/crashes/ and makes the script fail; replay it with
#   build-fuzz/tests/fuzz/fuzz-<target> build-fuzz/crashes/<file>
# Logs are in build-fuzz/logs/. At the end each target's executions are summed up.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"

seconds=${1:-0}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(savefile script)

tools/install-deps.sh
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTUVIK_FUZZ=ON -DTUVIK_TESTS=OFF -DTUVIK_GUI=OFF -DTUVIK_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc 2>/dev/null || echo 2)" \
  --target "${targets[@]/#/fuzz-}" >/dev/null

mkdir -p build-fuzz/crashes build-fuzz/logs
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

touch build-fuzz/logs/.started
# The targets' scratch files, in memory where possible; gone at the end however the run ends.
TUVIK_FUZZ_TMP=$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")" tuvik-fuzz.XXXXXX)
export TUVIK_FUZZ_TMP
trap 'rm -rf "$TUVIK_FUZZ_TMP"' EXIT
pids=()
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t"
  "build-fuzz/tests/fuzz/fuzz-$t" "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$top/build-fuzz/crashes/$t-" >"build-fuzz/logs/$t.log" 2>&1 &
  pids+=($!)
done
interrupted=0
trap 'interrupted=1; kill -INT "${pids[@]}" 2>/dev/null || true' INT TERM

status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  rc=0
  wait "${pids[$i]}" || rc=$?
  # Ctrl-C cuts the wait short; wait on until the fuzzer has written its figures.
  while ((rc > 128)) && kill -0 "${pids[$i]}" 2>/dev/null; do
    rc=0
    wait "${pids[$i]}" || rc=$?
  done
  # 0: time is up; 72 (or a signal, when Ctrl-C reached it first): stopped. Anything else, or
  # a new input in build-fuzz/crashes/, is a crash, a broken invariant, a sanitizer report or
  # a hang.
  found=$(find build-fuzz/crashes -name "$t-*" -newer build-fuzz/logs/.started | head -1)
  if [ -n "$found" ] || ((rc != 0 && rc != 72 && !interrupted)); then
    status=1
    echo "fuzz-$t FOUND A PROBLEM (exit $rc): see build-fuzz/logs/$t.log and build-fuzz/crashes/" >&2
    grep -m3 -E "ERROR|invariant broken|runtime error|Test unit written" "build-fuzz/logs/$t.log" >&2 || true
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/logs/$t.log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "build-fuzz/logs/$t.log")
  found=$(sed -n 's/^stat::new_units_added: *//p' "build-fuzz/logs/$t.log")
  echo "fuzz-$t: ${runs:-?} executions, ${rate:-?} per second, ${found:-?} new inputs," \
    "corpus $(ls "build-fuzz/corpus/$t" | wc -l) files"
done
exit $status
