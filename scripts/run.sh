#!/usr/bin/env bash
# Installs what the game needs, builds it optimised and starts it in a window.
# Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release -DMD_BUILD_TESTS=OFF -DMD_BUILD_BENCH=OFF
cmake --build --preset release -j "$(nproc)" --target mergederby
exec ./build/release/app/mergederby "$@"
