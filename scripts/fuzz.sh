#!/usr/bin/env bash
# Runs the conversion fuzzers for long, side by side, in the sanitizer build:
#   scripts/fuzz.sh [SECONDS]   (each fuzzer; default 600)
# What they find stays in build/sanitize/tests/fuzz/runs/<fuzzer>/corpus for the
# next run; the input of a failure lands in .../<fuzzer>/artifacts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
# shellcheck source=scripts/lib/presets.sh
source "$root/scripts/lib/presets.sh"
"$root/scripts/setup.sh"
build_preset sanitize
# The sanitizers' options of the sanitizer build's tests, the fuzzers' short
# runs among them.
export_test_environment sanitize
fuzz="$root/build/sanitize/tests/fuzz"
pids=()
for fuzzer in fuzz_decimal_reading fuzz_base_to_int fuzz_int_to_base; do
    "$root/tests/fuzz/run_fuzzer.sh" "$fuzz/$fuzzer" "$root/tests/fuzz/corpus/$fuzzer" \
        "$fuzz/runs/$fuzzer" "$seconds" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit "$status"
