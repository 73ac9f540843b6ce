#!/usr/bin/env bash
# Saves a PNG of the program's window with its frame: scripts/screenshot.sh OUT.png
# Installs what is missing, builds build/release (or BUILD_DIR) if needed, starts the program
# on a private X server with a window manager (scripts/with-display.sh) and
# grabs its window once the window manager has framed it. QT_SCALE_FACTOR from
# the environment reaches the program, so QT_SCALE_FACTOR=2 makes a 2x shot.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ $# -ne 1 ]]; then
    echo "usage: $0 OUT.png" >&2
    exit 2
fi

out=$(realpath -m "$1")
"$root/scripts/setup.sh"
build=${BUILD_DIR:-$root/build/release}
"$root/scripts/build.sh" "$build" >/dev/null
export SCREENSHOT_PROGRAM="$build/window/umrechnen" SCREENSHOT_OUT="$out"
export SCREENSHOT_SESSION_LIB="$root/scripts/lib/session.sh"

# Runs on the private display: start the program, wait for its framed window,
# let it paint, grab it, and close it as its frame's close button would.
grab() {
    # shellcheck source=scripts/lib/session.sh
    source "$SCREENSHOT_SESSION_LIB"
    trap session_cleanup EXIT
    "$SCREENSHOT_PROGRAM" &
    program=$!
    session_pids+=("$program")
    window=
    # shellcheck disable=SC2317 # called by wait_until
    framed() {
        window=$(window_of_process "$program" Umrechnen) &&
            xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '='
    }
    wait_until 10 "$program" framed || true
    if [[ -z "$window" ]]; then
        echo "the program showed no window" >&2
        return 1
    fi
    sleep 0.5
    import -frame -window "$window" "$SCREENSHOT_OUT"
    wmctrl -i -c "$window"
    wait_for_end 10 "$program"
}
export -f grab
"$root/scripts/with-display.sh" bash -c grab
echo "saved $out"
