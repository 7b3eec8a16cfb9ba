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
#   untouched        wake-ups per second (voluntary context switches of the main thread) and
#                    cores (processor time of all the program's threads per second);
#   pointer moving   20 moves a second to and fro across the board, first while exploring (the
#                    active bunny's spot follows the pointer over the board), then while building
#                    without a tool (nothing follows it): cores, frames per second (buffer swaps,
#                    counted by bench/frame_log.cpp preloaded into the program), and changes per
#                    second (moves after which the window shows a picture other than the one
#                    before, looked for until the next move: the frames that show something new);
#   click to frame   the time from a click on a territory until the window shows the new Fief
#                    count in the header, median and 95th percentile.
#
#   tools/bench-cpu.sh                          # 10 s for each stretch, 40 clicks
#   BENCH_SECONDS=30 BENCH_CLICKS=100 tools/bench-cpu.sh
#   BENCH_SCALE=2 tools/bench-cpu.sh            # a 3840 by 2160 screen at desktop scale 2
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUENDREL_BUILD_DIR:-$root/build}"
seconds="${BENCH_SECONDS:-10}"
clicks="${BENCH_CLICKS:-40}"
moves_per_second=20
# The desktop's scale, 1 or 2: the window shows the layout that many times as large.
scale="${BENCH_SCALE:-1}"
case "$scale" in
    1) screen_size=1280x1024 ;;
    2) screen_size=3840x2160 ;;
    *) echo "bench-cpu: BENCH_SCALE is 1 or 2" >&2; exit 1 ;;
esac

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

# The layout of the shipped settings: where the board and Red's Fief count are, in window pixels.
setting() {
    echo $((scale * $(sed -n "s/^$1=\([0-9]*\).*/\1/p" "$root/res/settings.ini")))
}
board_left=$(setting FieldXOffset)
board_top=$(setting FieldYOffset)
cell_width=$(setting CellWidth)
cell_height=$(setting CellHeight)
red_count_x=$(setting RedBunnyFiefTextX)
red_count_y=$(setting BunnyFiefTextY)
strip_left=$(setting AllBtnX)
strip_width=$(setting AllBtnWidth)
strip_height=$(setting AllBtnHeight)
end_phase_top=$(setting BtnEndPhaseY)

# Starts a virtual X server with a window manager and the program in it, with the pointer off
# the window, and sets `window` to the window's id once the program has settled.
start_program() {
    local number_file="$work/display"
    : >"$number_file"
    Xvfb -displayfd 3 -screen 0 "${screen_size}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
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
    # A home of its own, where the program keeps its game: no game of the user's is touched, and
    # none is left over from the loop before.
    rm -rf "$work/home"
    mkdir -p "$work/home/state"
    HOME="$work/home" XDG_STATE_HOME="$work/home/state" FRAME_LOG="$work/frames" \
        GDK_SCALE="$scale" LD_PRELOAD="$frame_log" "$1" >/dev/null 2>&1 &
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

# Moves the pointer to and fro across the board, from the middle of A1 to the middle of J10 in
# 40 moves, for the length of a stretch, and prints "cores frames/s changes/s".
moving_stretch() {
    local before started changes elapsed
    before=$(counters)
    started=$(now)
    changes=$("$probe" "$window" move $((seconds * moves_per_second)) "$moves_per_second" \
        $((board_left + cell_width / 2)) $((board_top + cell_height / 2)) \
        $((board_left + 19 * cell_width / 2)) $((board_top + 19 * cell_height / 2)) 40 |
        awk '{ print $2 }')
    elapsed=$(awk -v a="$started" -v b="$(now)" 'BEGIN { print b - a }')
    rates "$before" "$(counters)" "$elapsed" |
        awk -v c="$changes" -v d="$elapsed" '{ printf "%s %s %.1f", $2, $3, c / d }'
}

# Clicks E5 again and again, taking it and giving it back in turn, so that Red's Fief count in
# the header changes every time, and prints the median and 95th percentile of the milliseconds
# until the window shows the new count, and how many clicks never showed.
click_stretch() {
    local latencies
    latencies=$("$probe" "$window" click "$clicks" \
        $((board_left + 9 * cell_width / 2)) $((board_top + 9 * cell_height / 2)) \
        $((red_count_x - 5 * scale)) $((red_count_y - 2 * scale)) $((40 * scale)) $((30 * scale)))
    echo "$latencies" | sort -g | awk '
        $1 == "timeout" { missed++; next }
        { value[++n] = $1 }
        END { if (n == 0) { printf "- - %d", missed; exit }
              printf "%.1f %.1f %d", value[int((n + 1) / 2)], value[int(n * 0.95 + 0.999)],
                     missed }'
}

# Ends the Exploration phase by its button, answering the question with the Enter key (its
# default answer is Yes): in the Construction phase without a tool nothing follows the pointer.
start_building() {
    xdotool mousemove --window "$window" $((strip_left + strip_width / 2)) \
        $((end_phase_top + strip_height / 2)) click 1
    sleep 2
    xdotool key Return
    sleep 2
}

printf "%-8s | %-17s | %-24s | %-24s | %s\n" "" "untouched" "exploring, pointer moving" \
    "building, pointer moving" "click to frame (ms)"
printf "%-8s | %7s %9s | %6s %8s %8s | %6s %8s %8s | %6s %6s\n" "loop" "wake/s" "cores" \
    "cores" "frames/s" "changes/s" "cores" "frames/s" "changes/s" "median" "p95"
for loop in uncapped paced current sleeping; do
    start_program "$work/$loop/VedidaraRivazirorAdi"
    before=$(counters)
    sleep "$seconds"
    read -r idle_wakeups idle_cores _ <<<"$(rates "$before" "$(counters)" "$seconds")"
    if [ "$loop" = sleeping ]; then
        printf "%-8s | %7s %9s |%26s|%26s|\n" floor "$idle_wakeups" "$idle_cores" "" ""
        stop_all
        continue
    fi
    read -r exploring_cores exploring_frames exploring_changes <<<"$(moving_stretch)"
    read -r median p95 missed <<<"$(click_stretch)"
    start_building
    read -r building_cores building_frames building_changes <<<"$(moving_stretch)"
    printf "%-8s | %7s %9s | %6s %8s %8s | %6s %8s %8s | %6s %6s%s\n" "$loop" \
        "$idle_wakeups" "$idle_cores" "$exploring_cores" "$exploring_frames" \
        "$exploring_changes" "$building_cores" "$building_frames" "$building_changes" \
        "$median" "$p95" "$([ "$missed" -gt 0 ] && echo " ($missed clicks never showed)")"
    stop_all
done
echo "(cores: processor seconds per second, all the program's threads; wake/s: voluntary context" \
    "switches of its main thread; $moves_per_second pointer moves a second; $seconds s per" \
    "stretch, $clicks clicks; desktop scale $scale on a $screen_size screen)"
