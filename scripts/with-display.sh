#!/usr/bin/env bash
# Runs a command on a private X server: with-display.sh COMMAND [ARGS...]
# Starts Xvfb on a free display and a window manager on it, runs the command
# with DISPLAY set, and stops both again however it ends.
# WM chooses the window manager: openbox (the default), metacity, xfwm4,
# mutter (GNOME's compositor as X11 window manager) or none; NO_WM=1 is the
# same as WM=none. xfwm4 and mutter talk to D-Bus, so they get a private
# session bus of their own. SCREEN sets the screen size
# (default 1280x1024x24). Exits with the command's status, with 77 (skipped)
# when the window manager is not installed, and with 1 when it does not take
# the screen.
set -euo pipefail

wm_name=${WM:-openbox}
wm_bus=0
[[ "${NO_WM:-0}" == 1 ]] && wm_name=none
case $wm_name in
openbox) wm_command=(openbox --sm-disable) ;;
metacity) wm_command=(metacity --sm-disable --no-composite) ;;
xfwm4) wm_command=(xfwm4 --compositor=off --sm-client-disable) wm_bus=1 ;;
mutter) wm_command=(mutter --x11 --sm-disable) wm_bus=1 ;;
none) wm_command=() ;;
*)
    echo "with-display.sh: unknown window manager WM=$wm_name" >&2
    exit 2
    ;;
esac
if ((${#wm_command[@]})) && ! command -v "${wm_command[0]}" >/dev/null; then
    echo "SKIP: the window manager $wm_name is not installed" >&2
    exit 77
fi

screen=${SCREEN:-1280x1024x24}
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r display <"$fifo" || true
rm -f "$fifo"
if [[ -z "$display" ]]; then
    echo "with-display.sh: Xvfb did not start" >&2
    exit 1
fi
wm=
bus=
cleanup() {
    [[ -n "$wm" ]] && kill "$wm" 2>/dev/null
    [[ -n "$bus" ]] && kill "$bus" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$display"

if ((wm_bus)); then
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    dbus-daemon --session --nofork --print-address=3 3>"$fifo" >/dev/null 2>&1 &
    bus=$!
    read -r wm_bus_address <"$fifo"
    rm -f "$fifo"
fi
if ((${#wm_command[@]})); then
    if [[ -n "$bus" ]]; then
        DBUS_SESSION_BUS_ADDRESS=$wm_bus_address "${wm_command[@]}" >/dev/null 2>&1 &
    else
        "${wm_command[@]}" >/dev/null 2>&1 &
    fi
    wm=$!
    # An EWMH window manager names its check window on the root once it
    # manages the screen.
    ready=0
    for _ in $(seq 200); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            ready=1
            break
        fi
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.05
    done
    if ((!ready)); then
        echo "with-display.sh: the window manager $wm_name did not take the screen" >&2
        exit 1
    fi
fi

status=0
"$@" || status=$?
exit "$status"
