#!/usr/bin/env bash
# Measures the program's start-up: the time from starting it to the first frame that shows the
# board, and its peak memory, over several starts on a private virtual desktop, side by side with
# a bare program that starts GTK the same way and shows the board picture in one SFML window
# (bench/bare_window.cpp): one start of each in turn, and the ratio of the medians.
# Usage: tools/bench-startup.sh [pairs, 10 by default]; builds first (tools/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUENDREL_BUILD_DIR:-$root/build}"
"$root/tools/build.sh" >/dev/null
exec "$root/tests/e2e/private_desktop.sh" /usr/bin/python3 "$root/tools/bench_startup.py" \
    "${1:-10}" "$build/VedidaraRivazirorAdi" "$build/quendrel_bare_window"
