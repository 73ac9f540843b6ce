#!/usr/bin/env bash
# Runs a command inside a private headless Wayland session: with-wayland.sh COMMAND [ARGS...]
# Starts a private D-Bus session bus and mutter as a headless Wayland
# compositor on one virtual 1280x1024 monitor, with XWayland beside it, all
# under a private XDG_RUNTIME_DIR, and runs the command with WAYLAND_DISPLAY,
# DISPLAY and DBUS_SESSION_BUS_ADDRESS set; WAYLAND_ONLY=1 leaves DISPLAY
# unset. Stops the compositor, XWayland and the bus again however it ends.
# Exits with the command's status, or 77 (skipped) with the reason when the
# compositor cannot run here.
set -euo pipefail

skip() {
    echo "SKIP: $1" >&2
    exit 77
}
command -v mutter >/dev/null || skip "mutter is not installed"
command -v Xwayland >/dev/null || skip "Xwayland is not installed"

# shellcheck source=scripts/lib/session.sh
source "$(dirname "$0")/lib/session.sh"
session=$(mktemp -d)
session_paths+=("$session")
compositor=
# The compositor goes first, with XWayland and what else it started; one
# that is gone by then ended on its own: that is said with its last words,
# and the command's own status stands.
# shellcheck disable=SC2317 # called by the EXIT trap
stop_compositor() {
    local children
    children=$(pgrep -P "$compositor" || true)
    if ! kill "$compositor" 2>/dev/null; then
        echo "with-wayland.sh: mutter ended during the run: $(tail -n 3 "$log")" >&2
    fi
    wait "$compositor" 2>/dev/null || true
    for child in $children; do
        kill "$child" 2>/dev/null || true
    done
}
# shellcheck disable=SC2317 # called by the EXIT trap
cleanup() {
    if [[ -n "$compositor" ]]; then stop_compositor; fi
    session_cleanup
}
trap cleanup EXIT

mkdir -m 700 "$session/runtime" "$session/config" "$session/cache" "$session/data"
export XDG_RUNTIME_DIR=$session/runtime XDG_CONFIG_HOME=$session/config
export XDG_CACHE_HOME=$session/cache XDG_DATA_HOME=$session/data
unset DISPLAY WAYLAND_DISPLAY

start_private_bus
export DBUS_SESSION_BUS_ADDRESS=$session_bus_address

# shellcheck source=scripts/lib/mutter-settings.sh
source "$(dirname "$0")/lib/mutter-settings.sh"
mutter_without_key_repeat "$XDG_CONFIG_HOME"
x11_option=()
[[ "${WAYLAND_ONLY:-0}" == 1 ]] && x11_option=(--no-x11)
log=$session/mutter.log
env "${mutter_environment[@]}" mutter --headless --wayland "${x11_option[@]}" --virtual-monitor 1280x1024 \
    --wayland-display=wayland-test >"$log" 2>&1 &
compositor=$!

# Waits up to 30 s (a loaded machine with two cores) for probe to succeed,
# and skips with mutter's last words when it ends or never gets there.
wait_for() {
    local what=$1
    shift
    wait_until 30 "$compositor" "$@" && return 0
    kill -0 "$compositor" 2>/dev/null || skip "mutter ended before $what: $(tail -n 3 "$log")"
    skip "mutter did not bring up $what within 30 s: $(tail -n 3 "$log")"
}
wait_for "its Wayland socket" test -S "$XDG_RUNTIME_DIR/wayland-test"
export WAYLAND_DISPLAY=wayland-test
if [[ "${WAYLAND_ONLY:-0}" != 1 ]]; then
    x_display() { grep -o 'Using public X11 display :[0-9]*' "$log" | grep -o ':[0-9]*'; }
    wait_for "XWayland" x_display >/dev/null
    DISPLAY=$(x_display)
    # XWayland lets in only clients that hold mutter's cookie.
    XAUTHORITY=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n 1)
    export DISPLAY XAUTHORITY
    wait_for "its X11 window manager" window_manager_ready
    # XWayland takes mutter's repeat setting only once a Wayland keyboard
    # exists; keys sent through XTEST before then would repeat.
    xset r off
fi

status=0
"$@" || status=$?
exit "$status"
