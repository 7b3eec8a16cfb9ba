#!/usr/bin/env bash
# Measures what the program's window costs, for its main loops and ways of drawing a frame side
# by side on the same program, each built here from the same sources with the same build type,
# each on a virtual X server of its own with openbox:
#   uncapped  the loop as first written: it polls and redraws the frame as fast as it can;
#   paced     the loop before the current one: it looks for events every 10 ms and draws a frame
#             after every event, at most 60 a second (bench/loops/ keeps both);
#   whole     the current loop drawing every frame whole, every piece of it, as before the
#             frame's layers were kept (built with QUENDREL_WHOLE_FRAMES=ON);
#   current   the program as it is: it sleeps until the window, GLib or a frame it asked for
#             needs it, draws only when what the frame shows changed, and then draws the kept
#             layers with the pointer's part over them;
#   floor     no loop at all: the program draws its first frame and then only sleeps, a second
#             at a time. Measured untouched only, it shows what merely waking once a second
#             costs a process of the program's size on the machine at hand.
# The figures:
#   untouched        wake-ups per second (voluntary context switches of the main thread) and
#                    cores (processor time of all the program's threads per second);
#   pointer moving   20 moves a second to and fro along the board's diagonal, each to the next
#                    territory, first while exploring (the active bunny's spot follows the
#                    pointer over the board), then while building without a tool, with Fiefs on
#                    the diagonal (the Fief under the pointer shows darker): cores, frames per
#                    second (buffer swaps, counted by bench/frame_log.cpp preloaded into the
#                    program), changes per second (moves after which the window shows a picture
#                    other than the one before, looked for until the next move), and the
#                    milliseconds of processor time a frame (all threads, from one buffer swap to
#                    the next, median and 95th percentile);
#   click to frame   the time from a click on a territory until the window shows the new Fief
#                    count in the header, median and 95th percentile.
#
#   tools/bench-cpu.sh                          # 10 s for each stretch, 40 clicks
#   BENCH_SECONDS=30 BENCH_CLICKS=100 tools/bench-cpu.sh
#   BENCH_SCALE=2 tools/bench-cpu.sh            # a 3840 by 2160 screen at desktop scale 2
#   BENCH_LOOPS="whole current" tools/bench-cpu.sh   # only these, in this order
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${QUENDREL_BUILD_DIR:-$root/build}"
seconds="${BENCH_SECONDS:-10}"
clicks="${BENCH_CLICKS:-40}"
moves_per_second=20
# The desktop's scale, 1 or 2: the window shows the layout that many times as large.
scale="${BENCH_SCALE:-1}"
loops="${BENCH_LOOPS:-uncapped paced whole current floor}"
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

echo "Building the program's helpers, and the program with each loop and way of drawing..." >&2
QUENDREL_BUILD_TARGET=quendrel_window_probe "$root/tools/build.sh" >/dev/null
QUENDREL_BUILD_TARGET=quendrel_frame_log "$root/tools/build.sh" >/dev/null
probe="$build/quendrel_window_probe"
frame_log="$build/libquendrel_frame_log.so"
mkdir -p "$work/src"
git -C "$root" ls-files -z | tar -C "$root" --null -T - -cf - | tar -C "$work/src" -xf -
cp "$root/app/MainLoop.cpp" "$work/current_main_loop.cpp"
# Builds the program as it is but for the main loop (a file of bench/loops/ or the current one)
# and the way of drawing, into $work/<name>/.
build_twin() {
    local name=$1 loop_source=$2 whole_frames=$3
    cp "$loop_source" "$work/src/app/MainLoop.cpp"
    cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF -DQUENDREL_WHOLE_FRAMES="$whole_frames" >/dev/null
    cmake --build "$work/build" -j "$(nproc)" --target VedidaraRivazirorAdi >/dev/null
    mkdir -p "$work/$name"
    cp "$work/build/VedidaraRivazirorAdi" "$work/build/settings.ini" "$work/$name/"
}
for loop in $loops; do
    case "$loop" in
        uncapped | paced) build_twin "$loop" "$root/bench/loops/${loop}_main_loop.cpp" OFF ;;
        floor) build_twin floor "$root/bench/loops/sleeping_main_loop.cpp" OFF ;;
        whole) build_twin whole "$work/current_main_loop.cpp" ON ;;
        current) build_twin current "$work/current_main_loop.cpp" OFF ;;
        *) echo "bench-cpu: unknown loop $loop" >&2; exit 1 ;;
    esac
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
# The middle of a territory, by row and column from 0, in window pixels.
cell_middle() {
    echo $((board_left + $2 * cell_width + cell_width / 2)) \
        $((board_top + $1 * cell_height + cell_height / 2))
}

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
    echo $(($(stat -c %s "$work/frames") / 16))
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

# Prints the median and 95th percentile of the milliseconds of processor time between two buffer
# swaps, for the frames logged from frame number $1 on.
frame_costs() {
    python3 - "$work/frames" "$1" <<'PYTHON'
import statistics, struct, sys
data = open(sys.argv[1], "rb").read()
first = int(sys.argv[2])
cpu = [struct.unpack_from("<qq", data, 16 * i)[1] for i in range(first, len(data) // 16)]
costs = sorted((b - a) / 1e6 for a, b in zip(cpu, cpu[1:]))
if not costs:
    print("- -")
else:
    print(f"{statistics.median(costs):.2f} {costs[min(len(costs) - 1, int(len(costs) * 0.95))]:.2f}")
PYTHON
}

# Moves the pointer to and fro along the board's diagonal, from the middle of A1 to the middle of
# J10, a territory a move, for the length of a stretch, and prints
# "cores frames/s changes/s frame-median frame-p95".
moving_stretch() {
    local before started changes elapsed first_frame
    before=$(counters)
    first_frame=$(($(stat -c %s "$work/frames") / 16))
    started=$(now)
    changes=$("$probe" "$window" move $((seconds * moves_per_second)) "$moves_per_second" \
        $(cell_middle 0 0) $(cell_middle 9 9) 9 | awk '{ print $2 }')
    elapsed=$(awk -v a="$started" -v b="$(now)" 'BEGIN { print b - a }')
    echo "$(rates "$before" "$(counters)" "$elapsed" |
        awk -v c="$changes" -v d="$elapsed" '{ printf "%s %s %.1f", $2, $3, c / d }')" \
        "$(frame_costs "$first_frame")"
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

# Takes territories on the board's diagonal and one beside each, for Red: Fiefs of two that the
# pointer crosses on its way along the diagonal.
take_fiefs() {
    for cell in "1 1" "2 1" "3 3" "4 3" "5 5" "6 5" "7 7" "8 7"; do
        # shellcheck disable=SC2086
        xdotool mousemove --window "$window" $(cell_middle $cell) click 1
        sleep 0.3
    done
    xdotool mousemove 0 0
    sleep 1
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

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-8s | %-17s | %-40s | %-40s | %s\n" "" "untouched" \
    "exploring, a new territory every move" "building, over Fiefs, a new one every move" \
    "click to frame (ms)"
printf "%-8s | %7s %9s | %6s %8s %9s %6s %6s | %6s %8s %9s %6s %6s | %6s %6s\n" "loop" \
    "wake/s" "cores" "cores" "frames/s" "changes/s" "ms/fr" "p95" "cores" "frames/s" \
    "changes/s" "ms/fr" "p95" "median" "p95"
for loop in $loops; do
    start_program "$work/$loop/VedidaraRivazirorAdi"
    before=$(counters)
    sleep "$seconds"
    read -r idle_wakeups idle_cores _ <<<"$(rates "$before" "$(counters)" "$seconds")"
    if [ "$loop" = floor ]; then
        printf "%-8s | %7s %9s |%42s|%42s|\n" floor "$idle_wakeups" "$idle_cores" "" ""
        stop_all
        continue
    fi
    read -r exploring_cores exploring_frames exploring_changes exploring_median exploring_p95 \
        <<<"$(moving_stretch)"
    read -r median p95 missed <<<"$(click_stretch)"
    take_fiefs
    start_building
    read -r building_cores building_frames building_changes building_median building_p95 \
        <<<"$(moving_stretch)"
    printf "%-8s | %7s %9s | %6s %8s %9s %6s %6s | %6s %8s %9s %6s %6s | %6s %6s%s\n" \
        "$loop" "$idle_wakeups" "$idle_cores" "$exploring_cores" "$exploring_frames" \
        "$exploring_changes" "$exploring_median" "$exploring_p95" "$building_cores" \
        "$building_frames" "$building_changes" "$building_median" "$building_p95" "$median" \
        "$p95" "$([ "$missed" -gt 0 ] && echo " ($missed clicks never showed)")"
    stop_all
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "(cores: processor seconds per second, all the program's threads; wake/s: voluntary context" \
    "switches of its main thread; ms/fr: processor time a frame; $moves_per_second pointer moves" \
    "a second; $seconds s per stretch, $clicks clicks; desktop scale $scale on a $screen_size" \
    "screen)"
