#!/usr/bin/env bash
# Runs the settings fuzz target on two files of about 10 MB: the shipped settings repeated, and
# a single line with a 10 MB value.
# Usage: large_settings.sh <fuzz_settings> <shipped settings.ini> <work folder>
set -euo pipefail
target=$1
shipped=$2
work=$3
mkdir -p "$work"
cp "$shipped" "$work/repeated.ini"
for _ in $(seq 1 12); do  # doubled 12 times: 4096 copies
    cat "$work/repeated.ini" "$work/repeated.ini" >"$work/doubled.ini"
    mv "$work/doubled.ini" "$work/repeated.ini"
done
{
    printf '[MainGame]\nWindowWidth='
    head -c 10485760 /dev/zero | tr '\0' 9
    printf '\nCellWidth=80\n'
} >"$work/one-line.ini"
"$target" "$work/repeated.ini" "$work/one-line.ini"
