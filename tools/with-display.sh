#!/usr/bin/env bash
# Runs a command with an X display: the current one when DISPLAY is set, otherwise a private
# virtual X server with a window manager, started here and stopped when the command ends.
set -uo pipefail

if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
fi

server_pid=""
wm_pid=""
stop() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    wait 2>/dev/null
}
trap stop EXIT

# Starts Xvfb on a free display and waits until it answers; true on success.
start_server() {
    local number
    for number in $(seq 90 140); do
        [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ] && continue
        Xvfb ":${number}" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        server_pid=$!
        for _ in $(seq 1 100); do
            if xdpyinfo -display ":${number}" >/dev/null 2>&1; then
                export DISPLAY=":${number}"
                return 0
            fi
            kill -0 "$server_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
        server_pid=""
        return 1
    done
    return 1
}

start_server || start_server || { echo "Could not start Xvfb" >&2; exit 1; }
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    wm_pid=$!
fi
"$@"
