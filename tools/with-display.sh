#!/usr/bin/env bash
# Runs a command with an X display: the current one when DISPLAY is set, otherwise a private
# virtual X server with a window manager, started here and stopped when the command ends.
# QUENDREL_SCREEN gives the virtual screen's size, such as 1366x768 (1280x1024 without it).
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

# Starts Xvfb on a display it finds free itself (safe when several start at once) and waits
# until it answers; true on success.
start_server() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${QUENDREL_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    server_pid=$!
    for _ in $(seq 1 100); do
        if [ -s "$number_file" ] && xdpyinfo -display ":$(cat "$number_file")" >/dev/null 2>&1; then
            export DISPLAY=":$(cat "$number_file")"
            rm -f "$number_file"
            return 0
        fi
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$number_file"
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=""
    return 1
}

start_server || start_server || { echo "Could not start Xvfb" >&2; exit 1; }
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    # Windows created before the window manager runs are placed and framed differently: wait
    # until it has announced itself on the root window: a moment on a quiet machine, far longer
    # on a loaded one, where 5 s once left a test's desktop without its work area.
    for _ in $(seq 1 1200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.05
    done
fi
"$@"
