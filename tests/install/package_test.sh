#!/usr/bin/env bash
# Builds the Debian package of this build, unpacks it into a fresh folder, checks what a desktop
# needs of it, and starts the unpacked program: it must show the board, find its settings through
# the command's link, and close by its close button with the answer Yes, with exit status 0.
# Usage: package_test.sh <build folder>; needs a display.
set -uo pipefail
build=$1
work=$(mktemp -d)
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
check() {  # check <what> <command...>: runs the command, reports it when it fails
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAILED: cpack"; exit 1; }
packages=("$work"/out/*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || { echo "FAILED: one package expected"; exit 1; }
package=${packages[0]}

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
for library in libsfml-graphics libgtkmm-3.0 libinih libboost-locale libc6; do
    check "depends on $library" grep -q "$library" <<<"$depends"
done

root="$work/root"
dpkg-deb -x "$package" "$root"
app_id=org.quendrel.CompanionApp
desktop="$root/usr/share/applications/$app_id.desktop"
check "desktop entry is valid" desktop-file-validate "$desktop"
check "metainfo is valid" appstreamcli validate --no-net --pedantic \
    "$root/usr/share/metainfo/$app_id.metainfo.xml"
# The name and summary in every language of po/LINGUAS.
for language in $(grep -v '^#' "$(dirname "$0")/../../po/LINGUAS"); do
    for key in Name GenericName Comment Keywords; do
        check "desktop entry: $key[$language]" grep -q "^$key\[$language\]=" "$desktop"
    done
    for element in name summary; do
        check "metainfo: $element in $language" \
            grep -q "<$element xml:lang=\"$language\">" "$root/usr/share/metainfo/$app_id.metainfo.xml"
    done
done

command=$(sed -n 's/^Exec=//p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
check "the desktop entry's command is in the package" test -x "$root/usr/bin/$command"
for size in 32x32 48x48 128x128 256x256; do
    check "icon $size" test -s "$root/usr/share/icons/hicolor/$size/apps/$icon.png"
done
check "scalable icon" test -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg"
program=$(readlink -f "$root/usr/bin/$command")
check "settings beside the program" cmp -s "$(dirname "$program")/settings.ini" \
    "$(dirname "$0")/../../res/settings.ini"
check "font licence" grep -q "Apache" "$root/usr/share/doc/quendrel-companion-app/copyright.open-sans"

# The visible windows titled like the program: the game window, and its question boxes.
program_windows() {
    xdotool search --onlyvisible --name "^Quendrel Companion App\$" 2>/dev/null
}
wait_for_windows() {  # wait_for_windows <count>: true once that many are shown
    for _ in $(seq 1 100); do
        [ "$(program_windows | wc -l)" -ge "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

xdotool mousemove 0 0  # keep the pointer off the board
"$root/usr/bin/$command" 2>"$work/stderr" &
program_pid=$!
if window=$(/usr/bin/python3 "$(dirname "$0")/../e2e/wait_for_board.py" 60); then
    echo "ok: the installed program shows the board"
    xdotool windowactivate --sync "$window" key alt+F4
    check "closing asks first" wait_for_windows 2
    xdotool key Return
    status=124
    for _ in $(seq 1 100); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            wait "$program_pid"
            status=$?
            break
        fi
        sleep 0.1
    done
    program_pid=""
    check "exit status 0 after closing with Yes (was $status)" test "$status" -eq 0
else
    echo "FAILED: the board did not appear"
    failures=$((failures + 1))
fi
check "settings found through the command's link" \
    test -z "$(grep "Failed to load setting" "$work/stderr")"

echo "$failures failed checks"
[ "$failures" -eq 0 ]
