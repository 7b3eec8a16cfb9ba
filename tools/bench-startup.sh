#!/usr/bin/env bash
# Measures the program's start-up: the time from starting it to the first frame that shows the
# board, and its peak memory, over several starts on a private virtual desktop.
# Usage: tools/bench-startup.sh [runs, 10 by default]; builds first (tools/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUENDREL_BUILD_DIR:-$root/build}"
"$root/tools/build.sh" >/dev/null
exec "$root/tests/e2e/private_desktop.sh" \
    /usr/bin/python3 "$root/tools/bench_startup.py" "$build/VedidaraRivazirorAdi" "${1:-10}"
