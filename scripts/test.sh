#!/usr/bin/env bash
# Builds and runs the whole test suite on a fresh Debian machine:
# installs the packages, checks the formatting, builds with warnings as errors and runs every test,
# then builds again under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the unit and scenario tests once more, and at last runs every loader's fuzz harness
# briefly on its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# Formatting is the committed .clang-format's, never a review topic: a file it would change fails.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

jobs=$(nproc)
cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
# End-to-end tests drive a real window; they ran above and are not repeated here. Nor is the
# soak: it measures resident memory, which the sanitizer's quarantine of freed blocks inflates.
ASAN_OPTIONS=detect_leaks=1 ctest --preset asan -j "$jobs" -LE "e2e|soak"

# Every loader's libFuzzer harness, a fixed number of inputs from its seeds with a fixed seed, so a
# loader that starts to crash, throw or trip a sanitizer fails here. The long runs and the
# reproducers of open findings are scripts/fuzz-long.sh's business.
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
bash scripts/fuzz-seeds.sh
