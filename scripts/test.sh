#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/presets.sh
source "$root/scripts/lib/presets.sh"
"$root/scripts/setup.sh"

# BUILD_TESTING=ON: scripts/run.sh configures the same tree without the tests,
# and a tree without them would pass here by running none. The benchmarks are
# built too, so that a change that breaks them fails here, not in the next
# scripts/bench.sh.
"$root/scripts/build.sh" "$root/build/release" -DBUILD_TESTING=ON -DUMRECHNEN_WERROR=ON \
    -DUMRECHNEN_BENCHMARKS=ON
# Every test sets its own TIMEOUT; --timeout bounds any that does not, so a
# hang fails fast under the test's name.
ctest --test-dir "$root/build/release" --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 300

# The same suite again built with AddressSanitizer and UBSan (CMakePresets.json),
# plus the fuzzers' bounded runs; any sanitizer report fails its test.
cd "$root"
build_preset sanitize
ctest --preset sanitize --no-tests=error --parallel "$(nproc)" --timeout 300

# The Windows program, cross-built with MinGW-w64, and its tests under Wine:
# the conversion tests, the window driven by X input on a private X server,
# the portable zip and the installer. Where the release offers no Wine or no
# cross compiler (scripts/packages.txt), the half is skipped and says so.
windows_tools_missing=()
for tool in x86_64-w64-mingw32-g++-posix wine; do
    command -v "$tool" >/dev/null || windows_tools_missing+=("$tool")
done
if ((${#windows_tools_missing[@]})); then
    echo "SKIP: the Windows half: ${windows_tools_missing[*]} not installed" >&2
else
    build_preset windows
    ctest --preset windows --no-tests=error --parallel "$(nproc)" --timeout 300
fi

# The program for the browser, built with Emscripten: the conversion tests as
# WebAssembly under Node.js, and the page in headless Chromium and Firefox
# (tests/web), each browser test in both. Where the release offers no
# Emscripten or neither browser, the half is skipped and says so; a single
# missing browser skips its own tests, which ctest reports.
web_tools_missing=()
command -v em++ >/dev/null || web_tools_missing+=(em++)
if ! command -v chromium >/dev/null && ! command -v firefox-esr >/dev/null; then
    web_tools_missing+=("chromium or firefox-esr")
fi
if ((${#web_tools_missing[@]})); then
    echo "SKIP: the browser half: ${web_tools_missing[*]} not installed" >&2
else
    build_preset web
    ctest --preset web --no-tests=error --parallel "$(nproc)" --timeout 600
fi
