#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the program need, when some
# are missing. Needs root (or sudo) only when something has to be installed.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config
    libsfml-dev libgtkmm-3.0-dev libinih-dev libboost-dev libboost-locale-dev libx11-dev
    fonts-open-sans gettext
    # the pictures, drawn by res/art/generate_art.py through tools/render-art.sh
    python3-cairo
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils openbox dbus-daemon imagemagick adwaita-icon-theme
    # fuzzing (clang with libFuzzer), packaging checks, end-to-end tests
    clang libclang-rt-14-dev
    dpkg-dev file desktop-file-utils appstream
    xdotool python3-pyatspi gir1.2-gtk-3.0 at-spi2-core
    # the program in another language: locale definitions to build de_DE.UTF-8 from
    locales
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root to install: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
