#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

"$root/scripts/build.sh" "$root/build/release"
# Every test sets its own TIMEOUT; --timeout bounds any that does not, so a
# hang fails fast under the test's name.
ctest --test-dir "$root/build/release" --output-on-failure --parallel "$(nproc)" --timeout 300

# The same suite again built with AddressSanitizer and UBSan (CMakePresets.json),
# plus the fuzzers' bounded runs; any sanitizer report fails its test.
cd "$root"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --parallel "$(nproc)"
ctest --preset sanitize --parallel "$(nproc)" --timeout 300
