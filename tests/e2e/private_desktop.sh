#!/usr/bin/env bash
# Runs a command on a desktop of its own: a private virtual X server with a window manager, a
# private D-Bus session (with its accessibility bus) and runtime folder. Tests that type, click
# and read dialogs through the accessibility tree can then run beside each other.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY NO_AT_BRIDGE
dbus-run-session -- "$root/tools/with-display.sh" "$@"
