#!/usr/bin/env bash
# Configures (once) and builds the program and its tests in build/, incrementally.
# QUENDREL_BUILD_DIR names another build folder, QUENDREL_BUILD_TARGET one target to build;
# arguments go to the first configuration. QUENDREL_WARNINGS_AS_ERRORS=ON (or OFF) makes the
# compiler's warnings errors (or not), also in a folder configured before.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUENDREL_BUILD_DIR:-$root/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
strict="${QUENDREL_WARNINGS_AS_ERRORS:-}"
if [ -n "$strict" ] &&
    ! grep -qx "CMAKE_COMPILE_WARNING_AS_ERROR:BOOL=$strict" "$build/CMakeCache.txt"; then
    cmake "$build" -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL="$strict" >/dev/null
fi
cmake --build "$build" -j "$(nproc)" ${QUENDREL_BUILD_TARGET:+--target "$QUENDREL_BUILD_TARGET"}
