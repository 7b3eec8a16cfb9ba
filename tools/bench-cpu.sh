#!/usr/bin/env bash
# Measures how much processor time the program's window costs: processor seconds per second,
# over a stretch with the window untouched and a stretch with the pointer moving over the board,
# for the program as built and for the same program with a main loop that redraws as fast as it
# can (the loop as it was before frames were drawn only after events). Each runs alone on its own
# virtual X server; the server's own share is shown beside the program's, since it does the
# software drawing.
#
#   tools/bench-cpu.sh            # 10 s for each stretch
#   BENCH_SECONDS=30 tools/bench-cpu.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUENDREL_BUILD_DIR:-$root/build}"
seconds="${BENCH_SECONDS:-10}"
# The last commit whose main loop redrew in every pass, without waiting.
uncapped_loop_commit=836d4e2

for tool in Xvfb xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "bench-cpu: $tool is needed" >&2; exit 1; }
done

work=$(mktemp -d)
server_pid=""
wm_pid=""
program_pid=""
mover_pid=""
stop_all() {
    for pid in "$mover_pid" "$program_pid" "$wm_pid" "$server_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    server_pid="" wm_pid="" program_pid="" mover_pid=""
}
trap 'stop_all; rm -rf "$work"' EXIT

echo "Building the program and its uncapped twin..." >&2
"$root/tools/build.sh" >/dev/null
mkdir -p "$work/src"
git -C "$root" ls-files -z | tar -C "$root" --null -T - -cf - | tar -C "$work/src" -xf -
# The texts have moved to the common floor since, and their ids have a type of their own.
git -C "$root" show "$uncapped_loop_commit:app/MainLoop.cpp" |
    sed -e 's#"app/Texts.h"#"common/Texts.h"#' \
        -e 's#constexpr int \(k[A-Za-z]*\) = \([0-9]*\);#constexpr TextId \1 = TextId{\2};#' \
        >"$work/src/app/MainLoop.cpp"
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/build" -j "$(nproc)" --target VedidaraRivazirorAdi >/dev/null

ticks_per_second=$(getconf CLK_TCK)

# Processor ticks (user and system, all threads) a process has used so far.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# Starts a virtual X server with a window manager and the program in it.
start_program() {
    local number_file="$work/display"
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    server_pid=$!
    for _ in $(seq 1 100); do
        [ -s "$number_file" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(cat "$number_file")"
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
    "$1" >/dev/null 2>&1 &
    program_pid=$!
    # Let the window come up and settle before measuring.
    sleep 3
}

# Moves the pointer to and fro over the board of the centred window until killed.
move_pointer() {
    while true; do
        for x in $(seq 200 20 840); do
            xdotool mousemove "$x" $((200 + x / 2))
            sleep 0.01
        done
    done
}

# Prints "program server" processor seconds per second over one stretch.
measure() {
    local program_before server_before program_after server_after
    program_before=$(cpu_ticks "$program_pid")
    server_before=$(cpu_ticks "$server_pid")
    sleep "$seconds"
    program_after=$(cpu_ticks "$program_pid")
    server_after=$(cpu_ticks "$server_pid")
    awk -v p=$((program_after - program_before)) -v s=$((server_after - server_before)) \
        -v t="$ticks_per_second" -v d="$seconds" \
        'BEGIN { printf "%.3f (X server %.3f)", p / t / d, s / t / d }'
}

printf "%-10s %-30s %s\n" "loop" "untouched" "pointer moving"
for variant in paced uncapped; do
    if [ "$variant" = paced ]; then
        program="$build/VedidaraRivazirorAdi"
    else
        program="$work/build/VedidaraRivazirorAdi"
    fi
    start_program "$program"
    untouched=$(measure)
    move_pointer &
    mover_pid=$!
    moving=$(measure)
    printf "%-10s %-30s %s\n" "$variant" "$untouched" "$moving"
    stop_all
done
echo "(processor seconds per second of the program, $seconds s each)"
