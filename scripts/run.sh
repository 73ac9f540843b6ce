#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the user's display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/release" -DBUILD_TESTING=OFF

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display: set DISPLAY (X11) or WAYLAND_DISPLAY to start the window." >&2
    exit 1
fi
exec "$root/build/release/window/umrechnen"
