#!/usr/bin/env bash
# Runs each fuzz harness (build/fuzz, `cmake --build --preset fuzz`) on its seeds from fuzz/seeds/
# plus a fixed number of inputs mutated from them, with a fixed random seed so that a run
# repeats exactly. Exits non-zero on the first harness that crashes, throws or trips a sanitizer;
# the input that did it is left in build/fuzz/findings/. RUNS overrides the count per harness.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-2000}
bin=build/fuzz/fuzz
scratch=build/fuzz/seed-run
findings=build/fuzz/findings
mkdir -p "$findings"

for seeds in fuzz/seeds/*/; do
  name=$(basename "$seeds")
  rm -rf "${scratch:?}/$name" && mkdir -p "$scratch/$name"
  start=$SECONDS
  # New inputs go to the scratch folder (the first one named), never into the tree's seeds.
  if ! "$bin/$name" -runs="$runs" -seed=1 -max_len=65536 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/$name-" "$scratch/$name" "$seeds" >"$scratch/$name.log" 2>&1; then
    tail -n 60 "$scratch/$name.log"
    echo "fuzz harness $name failed; the input is in $findings/" >&2
    exit 1
  fi
  echo "fuzz $name: $(grep -ao 'Done [0-9]* runs' "$scratch/$name.log" | tail -n 1) in $((SECONDS - start)) s"
done
