#!/usr/bin/env bash
# Started where there is no display at all, the program says so in one line
# naming what is missing and ends with status 1, not with an abort.
# no_display.sh PROGRAM
set -uo pipefail
program=$1

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
echo "status $status, output: $output"
fail() {
    echo "FAIL: $1" >&2
    exit 1
}
((status == 1)) || fail "the program ended with status $status, not 1"
[[ $(printf '%s\n' "$output" | wc -l) == 1 ]] || fail "more than one line"
[[ $output == *DISPLAY* && $output == *WAYLAND_DISPLAY* ]] || fail "the line does not name DISPLAY and WAYLAND_DISPLAY"
