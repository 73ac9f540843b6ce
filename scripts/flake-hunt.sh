#!/usr/bin/env bash
# Runs CTest tests again and again under CPU load, to catch the failures that
# come only now and then: flake-hunt.sh TEST_REGEX N
#
# Runs the tests whose names match TEST_REGEX (CTest's -R) N rounds in a row,
# with two busy loops per core beside them, and prints for each test how
# often it failed and was skipped, and the output of its last failure. Each
# round starts as on a fresh machine with a fresh clone: without the timings
# of earlier runs (so CTest starts the tests in their order) and with an
# empty Mesa shader cache (so mutter's compositor compiles its shaders anew,
# on the CPU under Xvfb, which slows it for seconds).
# BUILD_DIR chooses the build tree (default: build/release of this checkout);
# PRESET runs the tests through a test preset of CMakePresets.json instead,
# with its environment (PRESET=sanitize: the sanitizers' options and leak
# suppressions), and keeps the results in build/PRESET. JOBS how many tests a round runs at once (default 1), LIMIT the seconds the
# whole hunt may take (default 3600): the round that is running at the limit
# is stopped and not counted. The load ends with the script however it ends,
# and by the limit even if the script is killed. Every round's JUnit file and
# log and the failures' whole output stay in a new folder
# BUILD_DIR/flake-hunt.XXXXXX, named at the end, so that hunts may run side by side.
# Exits with 0 when no test failed, 1 when one did, 2 on wrong use.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if (($# != 2)) || ! [[ $2 =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 TEST_REGEX N  (BUILD_DIR or PRESET, JOBS, LIMIT in the environment)" >&2
    exit 2
fi
regex=$1
rounds=$2
if [[ -n ${PRESET:-} ]]; then
    build_dir=$root/build/$PRESET
    tests=(--preset "$PRESET")
else
    build_dir=$(realpath "${BUILD_DIR:-$root/build/release}")
    tests=(--test-dir "$build_dir")
fi
# Test presets are found from the checkout.
cd "$root"
jobs=${JOBS:-1}
limit=${LIMIT:-3600}
if [[ $(ctest "${tests[@]}" -N -R "$regex") != *"Test #"* ]]; then
    echo "$0: no test in $build_dir matches $regex" >&2
    exit 2
fi
results=$(mktemp -d "$build_dir/flake-hunt.XXXXXX")

# Ends what is left of a round's process group: asked first, killed after 10 s.
end_group() {
    kill -TERM -- "-$1" 2>/dev/null || return 0
    for _ in $(seq 100); do
        kill -0 -- "-$1" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL -- "-$1" 2>/dev/null || true
}

load=()
round=
# shellcheck disable=SC2317 # called by the EXIT trap
cleanup() {
    if [[ -n $round ]]; then
        end_group "$round"
    fi
    if ((${#load[@]})); then
        kill "${load[@]}" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Each busy loop has the limit as its own end, should this script be killed
# before it can stop them.
for _ in $(seq $((2 * $(nproc)))); do
    timeout "$limit" bash -c 'while :; do :; done' &
    load+=($!)
done

started=$SECONDS
done_rounds=0
for number in $(seq "$rounds"); do
    left=$((limit - (SECONDS - started)))
    if ((left <= 0)); then
        echo "flake-hunt: the limit of ${limit}s is reached after $done_rounds rounds"
        break
    fi
    # In a process group of its own, so that the time-out ends the tests'
    # servers and programs with it, and in the background, so that a signal to
    # this script is handled at once.
    rm -f "$build_dir/Testing/Temporary/CTestCostData.txt"
    shader_cache=$results/shader-cache-$number
    MESA_SHADER_CACHE_DIR=$shader_cache setsid timeout --kill-after=10 "$left" \
        ctest "${tests[@]}" -R "$regex" --parallel "$jobs" --timeout 300 \
        --output-junit "$results/round-$number.xml" >"$results/round-$number.log" 2>&1 &
    round=$!
    status=0
    wait "$round" || status=$?
    end_group "$round"
    round=
    rm -rf "$shader_cache"
    if ((status == 124 || status == 137)); then
        echo "flake-hunt: round $number stopped at the limit of ${limit}s; not counted"
        rm -f "$results/round-$number.xml"
        break
    fi
    done_rounds=$number
    echo "flake-hunt: round $number of $rounds: $(grep -E 'tests passed|tests failed' "$results/round-$number.log" || echo "ctest ended with $status")"
done

# The table from the rounds' JUnit files; the last failure's output of each test.
python3 - "$results" <<'REPORT'
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

results = pathlib.Path(sys.argv[1])
counts = {}
last_failure = {}
rounds = sorted(results.glob("round-*.xml"), key=lambda path: int(path.stem.split("-")[1]))
for path in rounds:
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        name = case.get("name")
        runs, failures, skips = counts.get(name, (0, 0, 0))
        failed = case.find("failure") is not None
        skipped = case.find("skipped") is not None or case.get("status") == "notrun"
        counts[name] = (runs + 1, failures + failed, skips + skipped)
        if failed:
            last_failure[name] = (path.stem, case.findtext("system-out") or "")
width = max((len(name) for name in counts), default=4)
print(f"\n{'test':<{width}}  runs  failed  skipped")
for name, (runs, failures, skips) in counts.items():
    print(f"{name:<{width}}  {runs:>4}  {failures:>6}  {skips:>7}")
for name, (round_name, output) in last_failure.items():
    (results / f"{name.replace('/', '_')}.last-failure.log").write_text(output)
    print(f"\n== {name}: its last failure ({round_name}), last 40 lines")
    print("\n".join(output.splitlines()[-40:]))
print(f"\nrounds' logs and failures' output: {results}")
sys.exit(1 if last_failure else 0)
REPORT
