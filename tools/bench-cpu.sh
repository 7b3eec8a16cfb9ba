#!/usr/bin/env bash
# Measures what the program's window costs, for three main loops side by side on the same
# program, each on a virtual X server of its own with openbox:
#   uncapped  the loop as first written: it polls and redraws the frame as fast as it can;
#   paced     the loop before the current one: it looks for events every 10 ms and draws a frame
#             after every event, at most 60 a second (bench/loops/ keeps both);
#   current   the program as built: it sleeps until the window, GLib or a frame it asked for
#             needs it, and draws only when what the frame shows changed;
#   floor     no loop at all: the program draws its first frame and then only sleeps, a second
#             at a time. Measured untouched only, it shows what merely waking once a second
#             costs a process of the program's size on the machine at hand.
# The figures:
#   untouched       wake-ups per second (voluntary context switches of the main thread) and
#                   processor cores (processor time of all the program's threads per second);
#   pointer moving  20 moves a second to and fro across the board: cores, wake-ups, frames per
#                   second (buffer swaps, counted by bench/frame_log.cpp preloaded into the
#                   program) and changes per second (moves after which the window's picture
#                   differs from the one before: the most frames that show something new);
#   click to frame  the time from a click on a territory until the window shows the new Fief
#                   count in the header, median and 95th percentile.
#
#   tools/bench-cpu.sh                          # 10 s for each stretch, 40 clicks
#   BENCH_SECONDS=30 BENCH_CLICKS=100 tools/bench-cpu.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUENDREL_BUILD_DIR:-$root/build}"
seconds="${BENCH_SECONDS:-10}"
clicks="${BENCH_CLICKS:-40}"
moves_per_second=20

for tool in Xvfb xdotool openbox; do
    command -v "$tool" >/dev/null || { echo "bench-cpu: $tool is needed" >&2; exit 1; }
done

work=$(mktemp -d)
server_pid=""
wm_pid=""
program_pid=""
stop_all() {
    for pid in "$program_pid" "$wm_pid" "$server_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    server_pid="" wm_pid="" program_pid=""
}
trap 'stop_all; rm -rf "$work"' EXIT

echo "Building the program, and twins of it with the other loops..." >&2
"$root/tools/build.sh" >/dev/null
probe="$build/quendrel_window_probe"
frame_log="$build/libquendrel_frame_log.so"
mkdir -p "$work/src" "$work/current"
cp "$build/VedidaraRivazirorAdi" "$build/settings.ini" "$work/current/"
git -C "$root" ls-files -z | tar -C "$root" --null -T - -cf - | tar -C "$work/src" -xf -
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF >/dev/null
for loop in uncapped paced sleeping; do
    cp "$root/bench/loops/${loop}_main_loop.cpp" "$work/src/app/MainLoop.cpp"
    cmake --build "$work/build" -j "$(nproc)" --target VedidaraRivazirorAdi >/dev/null
    mkdir -p "$work/$loop"
    cp "$work/build/VedidaraRivazirorAdi" "$work/build/settings.ini" "$work/$loop/"
done

# The layout of the shipped settings: where the board and Red's Fief count are.
setting() {
    sed -n "s/^$1=\([0-9]*\).*/\1/p" "$root/res/settings.ini"
}
board_left=$(setting FieldXOffset)
board_top=$(setting FieldYOffset)
cell_width=$(setting CellWidth)
cell_height=$(setting CellHeight)
red_count_x=$(setting RedBunnyFiefTextX)
red_count_y=$(setting BunnyFiefTextY)

# Starts a virtual X server with a window manager and the program in it, with the pointer off
# the window, and sets `window` to the window's id once the program has settled.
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
    xdotool mousemove 0 0
    : >"$work/frames"
    FRAME_LOG="$work/frames" LD_PRELOAD="$frame_log" "$1" >/dev/null 2>&1 &
    program_pid=$!
    # The program replaces its first window while it starts; let it settle.
    sleep 5
    window=$(xdotool search --onlyvisible --name '^Quendrel Companion App$' | tail -1)
}

# Counters of the running program: voluntary context switches of its main thread, nanoseconds
# of processor time of all its threads, and frames shown.
counters() {
    awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$program_pid/task/$program_pid/status"
    cat /proc/"$program_pid"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
    echo $(($(stat -c %s "$work/frames") / 8))
}

# Prints "wake-ups/s cores frames/s" between two sets of counters over a number of seconds.
rates() {
    awk -v d="$3" 'NR == FNR { before[FNR] = $1; next }
        { after[FNR] = $1 }
        END { printf "%.1f %.4f %.1f", (after[1] - before[1]) / d,
              (after[2] - before[2]) / 1e9 / d, (after[3] - before[3]) / d }' \
        <(echo "$1") <(echo "$2")
}

now() {
    date +%s.%N
}

printf "%-9s | %-19s | %-44s | %s\n" "" "untouched" "pointer moving ($moves_per_second moves/s)" \
    "click to frame (ms)"
printf "%-9s | %9s %9s | %7s %10s %8s %9s | %7s %7s\n" "loop" "wake-ups/s" "cores" "cores" \
    "wake-ups/s" "frames/s" "changes/s" "median" "p95"
for loop in uncapped paced current sleeping; do
    start_program "$work/$loop/VedidaraRivazirorAdi"

    before=$(counters)
    sleep "$seconds"
    read -r idle_wakeups idle_cores _ <<<"$(rates "$before" "$(counters)" "$seconds")"
    if [ "$loop" = sleeping ]; then
        printf "%-9s | %9s %9s |%46s|\n" floor "$idle_wakeups" "$idle_cores" ""
        stop_all
        continue
    fi

    moves=$((seconds * moves_per_second))
    before=$(counters)
    started=$(now)
    changes=$("$probe" "$window" move "$moves" "$moves_per_second" \
        $((board_left + cell_width / 2)) $((board_top + cell_height / 2)) \
        $((board_left + 19 * cell_width / 2)) $((board_top + 19 * cell_height / 2)) 40 |
        awk '{ print $2 }')
    elapsed=$(awk -v a="$started" -v b="$(now)" 'BEGIN { print b - a }')
    read -r moving_wakeups moving_cores moving_frames <<<"$(rates "$before" "$(counters)" \
        "$elapsed")"

    # Clicks on E5, taking it and giving it back in turn: Red's Fief count changes every time.
    latencies=$("$probe" "$window" click "$clicks" \
        $((board_left + 9 * cell_width / 2)) $((board_top + 9 * cell_height / 2)) \
        $((red_count_x - 5)) $((red_count_y - 2)) 40 30)
    read -r median p95 <<<"$(echo "$latencies" | grep -v timeout | sort -g | awk '
        { value[NR] = $1 }
        END { if (NR == 0) { print "- -"; exit }
              printf "%.1f %.1f", value[int((NR + 1) / 2)], value[int(NR * 0.95 + 0.999)] }')"
    missed=$(echo "$latencies" | grep -c timeout || true)

    printf "%-9s | %9s %9s | %7s %10s %8s %9.1f | %7s %7s%s\n" "$loop" "$idle_wakeups" \
        "$idle_cores" "$moving_cores" "$moving_wakeups" "$moving_frames" \
        "$(awk -v c="$changes" -v d="$elapsed" 'BEGIN { print c / d }')" "$median" "$p95" \
        "$([ "$missed" -gt 0 ] && echo " ($missed clicks never showed)")"
    stop_all
done
echo "(cores: processor seconds per second of all the program's threads; $seconds s per stretch," \
    "$clicks clicks)"
