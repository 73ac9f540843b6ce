#!/usr/bin/env bash
# Unpacks the .deb into a scratch root, starts the program from there and
# checks that its window appears and that closing it through the window
# manager ends the program cleanly. Run under scripts/with-display.sh.
# start_installed.sh DEB
#
# Every step waits for its effect, up to a bound, rather than for a fixed time.
set -euo pipefail
deb=$1

root=$(mktemp -d)
program=
cleanup() {
    [[ -n "$program" ]] && kill "$program" 2>/dev/null
    rm -rf "$root"
}
trap cleanup EXIT
dpkg -x "$deb" "$root"

fail() {
    echo "FAIL after ${SECONDS}s: $*" >&2
    exit 1
}

# What has been done, with the seconds since the start, to show where a run
# that fails spent its time.
step() {
    echo "${SECONDS}s: $*"
}

# Polls `condition` (a command) every 0.1 s, at most `tries` times, and stops
# early when the program has ended.
wait_for() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        kill -0 "$program" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# The program's visible window with that title: --all requires the process and
# the name together, where xdotool's default would take either.
find_window() {
    window=$(xdotool search --all --onlyvisible --pid "$program" --name '^Umrechnen$' 2>/dev/null |
        head -n 1) && [[ -n $window ]]
}

# The window manager has taken the window into its list of managed clients.
managed() {
    xprop -root _NET_CLIENT_LIST | grep -qiw "$(printf '0x%x' "$window")"
}

"$root/usr/bin/umrechnen" &
program=$!
step "started the program, process $program"

window=
wait_for 100 find_window || fail "no visible window named Umrechnen appeared"
title=$(xprop -id "$window" _NET_WM_NAME)
[[ $title == '_NET_WM_NAME(UTF8_STRING) = "Umrechnen"' ]] || fail "the window's title is: $title"
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "the window is not viewable"
echo "window $window: $(xwininfo -id "$window" | grep -E 'Width|Height' | tr -s ' \n' ' ')"
wait_for 100 managed || fail "the window manager did not take the window into its client list"
step "the window manager manages the window"

# _NET_CLOSE_WINDOW is the request the frame's close button makes: the window
# manager passes it on to the program as WM_DELETE_WINDOW.
wmctrl -i -c "$window"
step "asked the window manager to close the window"
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program still runs 10 s after the window manager closed its window"
status=0
wait "$program" || status=$?
program=
((status == 0)) || fail "the program ended with status $status"
echo "the installed program showed its window and ended with status 0 when it was closed"
