#!/usr/bin/env bash
# Saves a PNG of the page in a headless browser:
#   scripts/screenshot-web.sh chromium|firefox OUT.png [SCALE]
# Builds the web presets' tree if needed; SCALE=2 makes a 2x shot.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/presets.sh
source "$root/scripts/lib/presets.sh"

if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: $0 chromium|firefox OUT.png [SCALE]" >&2
    exit 2
fi
"$root/scripts/setup.sh"
build_preset web >/dev/null
UMRECHNEN_BROWSER=$1 UMRECHNEN_NODE_MODULES=$root/build/web/tests/web/node_modules \
    node "$root/scripts/lib/screenshot-web.mjs" "$1" "$root/build/web/umrechnen-web" "$(realpath -m "$2")" "${3:-1}"
