#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; the tests that need a display run under
# a virtual X server when there is no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUENDREL_BUILD_DIR:-$root/build}"
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
cd "$build"
exec dbus-run-session -- "$root/tools/with-display.sh" \
    ctest --output-on-failure -j "$(nproc)" --timeout 300 "$@"
