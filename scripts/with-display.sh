#!/usr/bin/env bash
# Runs a command on a private X server: with-display.sh COMMAND [ARGS...]
# Starts Xvfb on a free display and, unless NO_WM=1, the openbox window manager,
# runs the command with DISPLAY set, and stops both again however it ends.
# SCREEN sets the screen size (default 1280x1024x24). Exits with the command's status.
set -euo pipefail

screen=${SCREEN:-1280x1024x24}
fifo=$(mktemp -u)
mkfifo "$fifo"
# No output of its own reaches the caller: a server left behind must not hold
# a test runner's output pipe open.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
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
    # The window manager is ready once its check window names itself and it
    # has listed what it supports (_NET_SUPPORTED, set after the check window):
    # a client that asks before then is told that activation is unsupported.
    ready=0
    for _ in $(seq 600); do
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') &&
            xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -qw "$check" &&
            xprop -root _NET_SUPPORTED 2>/dev/null | grep -qw _NET_ACTIVE_WINDOW &&
            { ready=1; break; }
        sleep 0.05
    done
    if ((!ready)); then
        echo "with-display.sh: the window manager did not become ready in 30 s; going on" >&2
    fi
fi

status=0
"$@" || status=$?
exit "$status"
