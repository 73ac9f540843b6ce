#!/usr/bin/env bash
# Runs the conversion fuzzers for long, side by side, in the sanitizer build:
#   scripts/fuzz.sh [SECONDS]   (each fuzzer; default 600)
# What they find stays in build/sanitize/tests/fuzz/runs/<fuzzer>/corpus for the
# next run; the input of a failure lands in .../<fuzzer>/artifacts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
"$root/scripts/setup.sh"
cd "$root"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --parallel "$(nproc)"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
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
