#!/usr/bin/env bash
# Runs the random-event soak of the window at its full count, offscreen:
#   scripts/soak.sh [--seed N] [--events N]
# Without --seed each run draws a new seed. The run prints its seed first; a
# failure prints the events before it and the command that replays it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build/release}

events=20000
seed=
while (($# > 0)); do
    case $1 in
    --seed) seed=$2; shift 2 ;;
    --events) events=$2; shift 2 ;;
    *) echo "usage: scripts/soak.sh [--seed N] [--events N]" >&2; exit 2 ;;
    esac
done
seed=${seed:-$(od -An -N8 -tu8 /dev/urandom | tr -d ' ')}

"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$build"
QT_QPA_PLATFORM=offscreen SOAK_SEED=$seed SOAK_EVENTS=$events \
    exec "$build/tests/soak/window_soak"
