#!/usr/bin/env bash
# Runs a command on a desktop of its own: a private virtual X server with a window manager, a
# private D-Bus session (with its accessibility bus) and runtime folder, and a fresh home folder,
# so that the program keeps its saved games there and never in the user's. Tests that type, click
# and read dialogs through the accessibility tree can then run beside each other. The desktop
# speaks the C locale, so the program speaks English whatever the language of the machine; a test
# of another language sets its own.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runtime=$(mktemp -d)
home=$(mktemp -d)
trap 'rm -rf "$runtime" "$home"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$home XDG_STATE_HOME=$home/.local/state
export LC_ALL=C.UTF-8
unset DISPLAY NO_AT_BRIDGE LANGUAGE
dbus-run-session -- "$root/tools/with-display.sh" "$@"
