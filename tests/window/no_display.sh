#!/usr/bin/env bash
# Started where there is no display to show on, the program says so in one
# line naming what is missing and ends with status 1, not with Qt's abort:
# once with neither DISPLAY nor WAYLAND_DISPLAY set, once with both naming
# displays that are gone (an X display number no server listens on, a Wayland
# socket name missing from the runtime directory).
# no_display.sh PROGRAM
set -uo pipefail
program=$1

fail() {
    echo "FAIL: $1" >&2
    exit 1
}

# An X display number with no server: neither its socket file nor the
# abstract socket that libxcb tries first.
gone_x_display() {
    local number
    for number in $(seq 90 199); do
        if [[ ! -e /tmp/.X11-unix/X$number ]] && ! grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix; then
            echo ":$number"
            return
        fi
    done
    fail "no free X display number in 90..199"
}

# expect_no_display CASE ENV-ARGS...: the program under `env ENV-ARGS...`.
expect_no_display() {
    local case=$1
    shift
    local output status
    output=$(env -u QT_QPA_PLATFORM "$@" "$program" 2>&1)
    status=$?
    echo "$case: status $status, output: $output"
    ((status == 1)) || fail "$case: the program ended with status $status, not 1"
    [[ $(printf '%s\n' "$output" | wc -l) == 1 ]] || fail "$case: more than one line"
    [[ $output == Umrechnen:*DISPLAY*WAYLAND_DISPLAY* ]] ||
        fail "$case: the line is not the program's own, naming DISPLAY and WAYLAND_DISPLAY"
}

expect_no_display "none set" -u DISPLAY -u WAYLAND_DISPLAY

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
expect_no_display "both gone" DISPLAY="$(gone_x_display)" WAYLAND_DISPLAY=wayland-gone \
    XDG_RUNTIME_DIR="$runtime"
