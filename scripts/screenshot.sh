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

# Runs on the private display: start the program, wait for its framed window,
# let it paint, grab it, and close it as its frame's close button would.
grab() {
    "$SCREENSHOT_PROGRAM" &
    program=$!
    trap 'kill "$program" 2>/dev/null || true' EXIT
    window=
    for _ in $(seq 200); do
        window=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -n 1) || true
        [[ -n "$window" ]] && xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '=' && break
        sleep 0.05
    done
    if [[ -z "$window" ]]; then
        echo "the program showed no window" >&2
        return 1
    fi
    sleep 0.5
    import -frame -window "$window" "$SCREENSHOT_OUT"
    wmctrl -i -c "$window"
    wait "$program"
}
export -f grab
"$root/scripts/with-display.sh" bash -c grab
echo "saved $out"
