#!/usr/bin/env bash
# Runs a command on a private X server: with-display.sh COMMAND [ARGS...]
# Starts Xvfb on a free display and, unless NO_WM=1, the openbox window manager,
# runs the command with DISPLAY set, and stops both again however it ends.
# SCREEN sets the screen size (default 1280x1024x24). Exits with the command's status.
set -euo pipefail

screen=${SCREEN:-1280x1024x24}
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
wm=
cleanup() {
    [[ -n "$wm" ]] && kill "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"

if [[ "${NO_WM:-0}" != 1 ]]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    # openbox owns the WM_S0 selection once it manages the screen.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi

status=0
"$@" || status=$?
exit "$status"
