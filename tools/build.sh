#!/usr/bin/env bash
# Configures (once) and builds the program and its tests in build/, incrementally.
# QUENDREL_BUILD_DIR names another build folder, QUENDREL_BUILD_TARGET one target to build;
# arguments go to the first configuration.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUENDREL_BUILD_DIR:-$root/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
cmake --build "$build" -j "$(nproc)" ${QUENDREL_BUILD_TARGET:+--target "$QUENDREL_BUILD_TARGET"}
