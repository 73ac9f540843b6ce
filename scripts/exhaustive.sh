#!/usr/bin/env bash
# Checks the conversion routines on all 4294967296 signed 32-bit values, on all
# cores: scripts/exhaustive.sh [FIRST COUNT] to check a slice instead.
# Takes about an hour on 16 shared cores, hours on 2; progress goes to stderr,
# the summary line ("... values checked, ... failures") to stdout.
# BUILD_DIR picks another build tree than build/release.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${BUILD_DIR:-$root/build/release}
"$root/scripts/build.sh" "$build"
time "$build/tests/exhaustive/exhaustive_check" "$@"
