#!/usr/bin/env bash
# Runs one libFuzzer target for a bounded time and prints how many inputs it
# ran: run_fuzzer.sh FUZZER SEEDS WORK SECONDS
# SEEDS is the seed corpus in the repository (only read); WORK keeps what the
# fuzzer found between runs, and the input of any failure (WORK/artifacts).
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
mkdir -p "$work/corpus" "$work/artifacts"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" >"$log" 2>&1 || status=$?
if ((status != 0)); then
    cat "$log"
    echo "FAIL: $(basename "$fuzzer") ended with status $status; its input is in $work/artifacts"
    exit "$status"
fi
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "$(basename "$fuzzer"): ${executions} executions in ${seconds} s, no failure"
