#!/usr/bin/env bash
# Checks that the build is reproducible: clones the committed HEAD of this
# checkout twice, into two temporary folders of different names and depths,
# builds the Linux program and its .deb, and the Windows program with its zip
# and installer, in each, one after the other (so at different times, the
# second in another time zone), and compares the results byte for byte:
#
#   scripts/check-reproducible.sh
#
# Each pair that differs is shown by diffoscope (Debian's diffoscope-minimal),
# and the exit status is 1; 0 when every pair is the same. Neither build gets
# SOURCE_DATE_EPOCH from here: each finds it in its own clone, as any build
# does (cmake/SourceDateEpoch.cmake). Without the MinGW-w64 compiler or wixl
# the Windows files are skipped, with a SKIP line. It builds everything twice,
# which takes minutes, so it is not part of scripts/test.sh;
# scripts/test-in-chroot.sh runs it after the test command. JOBS sets the
# build's parallelism (default: all cores); KEEP=1 keeps the clones.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/.." && pwd)
jobs=${JOBS:-$(nproc)}
head=$(git -C "$checkout" rev-parse HEAD)
if [[ -n $(git -C "$checkout" status --porcelain --untracked-files=no) ]]; then
    echo "note: uncommitted changes are not checked; the clones get commit $head"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/umrechnen-reproducible.XXXXXX")
cleanup() {
    if [[ ${KEEP:-} == 1 ]]; then
        echo "the clones stay in $work"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

windows=1
for tool in x86_64-w64-mingw32-g++-posix wixl; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: the Windows files: $tool is not installed"
        windows=0
    fi
done

# The files compared, relative to a clone.
version=$(sed -n 's/^project(umrechnen VERSION \([0-9.]*\).*/\1/p' "$checkout/CMakeLists.txt")
architecture=$(dpkg --print-architecture)
files=(
    build/release/window/umrechnen
    "build/package/umrechnen_${version}_$architecture.deb"
)
if ((windows)); then
    files+=(
        build/windows/window/umrechnen.exe
        "build/windows/package/umrechnen-$version-windows-x64.zip"
        "build/windows/packaging/windows/umrechnen-$version-x64.msi"
    )
fi

# build CLONE TIME_ZONE: clones HEAD into CLONE and builds every file there,
# without the tests.
build() {
    local clone=$1
    export TZ=$2
    echo "== $(date -u '+%H:%M:%S') building commit $head in $clone (TZ=$TZ)"
    git clone --quiet --no-hardlinks "$checkout" "$clone"
    git -C "$clone" checkout --quiet --detach "$head"
    (
        cd "$clone"
        unset SOURCE_DATE_EPOCH
        cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
        cmake --build build/release --parallel "$jobs" >/dev/null
        cpack --config build/release/CPackConfig.cmake -B build/package >/dev/null
        if ((windows)); then
            cmake --preset windows -DBUILD_TESTING=OFF >/dev/null
            cmake --build --preset windows --parallel "$jobs" >/dev/null
            cpack --config build/windows/CPackConfig.cmake -B build/windows/package >/dev/null
        fi
    )
}

first=$work/first
second=$work/a/longer/path/to/the/second/clone
build "$first" UTC0
# Fourteen hours ahead of UTC (in POSIX form, which needs no time zone data),
# so that a time written in local time shows.
build "$second" KIR-14

status=0
for file in "${files[@]}"; do
    if cmp --quiet "$first/$file" "$second/$file"; then
        echo "same:    $file ($(sha256sum <"$first/$file" | cut -c1-16))"
    else
        echo "DIFFERS: $file"
        status=1
        if command -v diffoscope >/dev/null; then
            diffoscope --text - "$first/$file" "$second/$file" | head -n 200 || true
        fi
    fi
done
exit "$status"
