#!/usr/bin/env bash
# Unpacks the .deb into a scratch root, starts the program from there and
# checks that its window appears and that closing it through the window
# manager ends the program cleanly. Run under scripts/with-display.sh.
# start_installed.sh DEB
#
# Every step waits for its effect, up to a bound, rather than for a fixed time.
set -euo pipefail
deb=$1

# shellcheck source=scripts/lib/session.sh
source "$(dirname "$0")/../../scripts/lib/session.sh"
trap session_cleanup EXIT
root=$(mktemp -d)
session_paths+=("$root")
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

find_window() { window=$(window_of_process "$program" Umrechnen); }

# The window manager has taken the window into its list of managed clients.
managed() {
    xprop -root _NET_CLIENT_LIST | grep -qiw "$(printf '0x%x' "$window")"
}

"$root/usr/bin/umrechnen" &
program=$!
session_pids+=("$program")
step "started the program, process $program"

window=
wait_until 10 "$program" find_window || fail "no visible window named Umrechnen appeared"
title=$(xprop -id "$window" _NET_WM_NAME)
[[ $title == '_NET_WM_NAME(UTF8_STRING) = "Umrechnen"' ]] || fail "the window's title is: $title"
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || fail "the window is not viewable"
echo "window $window: $(xwininfo -id "$window" | grep -E 'Width|Height' | tr -s ' \n' ' ')"
wait_until 10 "$program" managed || fail "the window manager did not take the window into its client list"
step "the window manager manages the window"

# _NET_CLOSE_WINDOW is the request the frame's close button makes: the window
# manager passes it on to the program as WM_DELETE_WINDOW.
wmctrl -i -c "$window"
step "asked the window manager to close the window"
status=0
wait_for_end 10 "$program" || status=$?
((status != 124)) || fail "the program still runs 10 s after the window manager closed its window"
((status == 0)) || fail "the program ended with status $status"
echo "the installed program showed its window and ended with status 0 when it was closed"
