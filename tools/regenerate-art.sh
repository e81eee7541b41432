#!/bin/sh
# Rebuilds the art and sound generators and runs them. Usage: tools/regenerate-art.sh [BUILD_DIR]
# The atlases land in BUILD_DIR/generated/art, the sounds in BUILD_DIR/generated/sound, and a
# contact sheet of every piece in docs/art-pieces.png.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target md_art md_sound
"$build/tools/md_artgen" --sheet "$root/docs/art-pieces.png"
echo "art:   $build/generated/art"
echo "sound: $build/generated/sound"
