#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; the tests that need a display run under
# a virtual X server when there is no display.
# Without arguments it also runs the fuzz targets (built with clang in build-fuzz/) for a fixed
# number of inputs. Arguments go to ctest, for the main suite only.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUENDREL_BUILD_DIR:-$root/build}"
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
