#!/usr/bin/env bash
# Unpacks the .deb into a scratch root, starts the program from there and
# checks that its window appears and that closing it through the window
# manager ends the program cleanly. Run under scripts/with-display.sh.
# start_installed.sh DEB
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

"$root/usr/bin/umrechnen" &
program=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$program" --name '^Umrechnen$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
if [[ -z $window ]]; then
    echo "FAIL: no visible window named Umrechnen appeared" >&2
    exit 1
fi
xwininfo -id "$window" | grep -q 'Map State: IsViewable' || {
    echo "FAIL: the window is not viewable" >&2
    exit 1
}
echo "window $window: $(xwininfo -id "$window" | grep -E 'Width|Height' | tr -s ' \n' ' ')"

# Alt+F4 is openbox's Close: the window manager asks the window to close,
# as the frame's close button would.
xdotool windowactivate --sync "$window" key alt+F4
for _ in $(seq 50); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program" 2>/dev/null; then
    echo "FAIL: the program still runs after its window was closed" >&2
    exit 1
fi
status=0
wait "$program" || status=$?
program=
if ((status != 0)); then
    echo "FAIL: the program ended with status $status" >&2
    exit 1
fi
echo "the installed program showed its window and ended with status 0 when it was closed"
