#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; the tests that need a display run under
# a virtual X server when there is no display.
# Without arguments it also runs the fuzz targets (built with clang in build-fuzz/) for a fixed
# number of inputs, and the whole suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-asan/). Arguments go to ctest, for the main suite only.
# Every build here treats a compiler warning as an error.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUENDREL_BUILD_DIR:-$root/build}"
export QUENDREL_WARNINGS_AS_ERRORS=ON
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# run_suite <build folder> [ctest arguments]
run_suite() {
    local folder=$1
    shift
    (cd "$folder" && dbus-run-session -- "$root/tools/with-display.sh" \
        ctest --output-on-failure -j "$(nproc)" --timeout 300 "$@")
}

run_suite "$build" "$@"
[ $# -eq 0 ] || exit 0

QUENDREL_BUILD_DIR="$root/build-fuzz" QUENDREL_BUILD_TARGET=fuzz_targets "$root/tools/build.sh" \
    -DCMAKE_CXX_COMPILER=clang++ -DQUENDREL_FUZZ=ON
run_suite "$root/build-fuzz" -L fuzz

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer. Leaks are looked for in
# the tests without a display only: the software OpenGL driver unloads itself while the program
# runs, and what it leaves behind cannot be told apart from the program's own memory.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
QUENDREL_BUILD_DIR="$root/build-asan" "$root/tools/build.sh" \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers"
export UBSAN_OPTIONS=print_stacktrace=1
ASAN_OPTIONS=detect_leaks=1 run_suite "$root/build-asan" -LE display
ASAN_OPTIONS=detect_leaks=0 run_suite "$root/build-asan" -L display
