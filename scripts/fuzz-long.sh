#!/usr/bin/env bash
# Runs the fuzz harnesses for a long while by hand: builds the fuzz preset, then gives each harness
# SECONDS of fuzzing (default 600) with a corpus that grows across runs in build/fuzz/corpus/<name>
# (started from fuzz/seeds/<name>). Crashes land in build/fuzz/crashes/; copy a reproducer to
# fuzz/regressions/<name>/ and give it a regression test. Harnesses run JOBS at a time (default 2).
#
#   scripts/fuzz-long.sh [SECONDS] [HARNESS...]        e.g. scripts/fuzz-long.sh 120 Settings
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
jobs=${JOBS:-2}
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for seeds in fuzz/seeds/*/; do names+=("$(basename "$seeds")"); done
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

mkdir -p build/fuzz/crashes build/fuzz/logs
run_one() {
  local name=$1 corpus=build/fuzz/corpus/$1
  mkdir -p "$corpus"
  # The regressions replay first, so a finding that is still open shows up again at once.
  local extra=()
  [ -d "fuzz/regressions/$name" ] && extra+=("fuzz/regressions/$name")
  build/fuzz/fuzz/"$name" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="build/fuzz/crashes/$name-" "$corpus" "fuzz/seeds/$name" "${extra[@]}" \
    >"build/fuzz/logs/$name.log" 2>&1 || true
  local done
  done=$(grep -ao 'Done [0-9]* runs' "build/fuzz/logs/$name.log" | tail -n 1 || true)
  local found
  found=$(grep -ac '^==[0-9]*==ERROR\|^SUMMARY\|deadly signal\|uncaught exception' "build/fuzz/logs/$name.log" || true)
  # A harness that found something stops there and prints no count; its last status line has it.
  [ -n "$done" ] || done="stopped at $(grep -ao '^#[0-9]*' "build/fuzz/logs/$name.log" | tail -n 1 || true)"
  echo "$name: $done (problem lines: $found; log build/fuzz/logs/$name.log)"
}

running=0
for name in "${names[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait
ls build/fuzz/crashes
