#!/usr/bin/env bash
# Starts the program and its reference by turns on the X server in DISPLAY:
#   interleave.sh RUNS OBSERVER PROGRAM REFERENCE [LAUNCHER]
# One warm-up start of each (files into the page cache, fontconfig's cache
# read once), then RUNS rounds, the order swapping every round so that neither
# always goes first. LAUNCHER, when given, starts each of them in its place
# (scripts/wine-run.sh for Windows programs); it must exec the program, so
# that the window belongs to the process the observer started. One line per
# measured start on stdout:
#   program|reference paint_ms=... hwm_kb=... libs=...
set -euo pipefail
runs=$1 observer=$2 program=$3 reference=$4
launcher=("${@:5}")

observe() {
    "$observer" "${launcher[@]}" "$2" | sed "s/^/$1 /"
}

observe program "$program" >/dev/null
observe reference "$reference" >/dev/null
for ((round = 0; round < runs; round++)); do
    if ((round % 2 == 0)); then
        observe program "$program"
        observe reference "$reference"
    else
        observe reference "$reference"
        observe program "$program"
    fi
done
