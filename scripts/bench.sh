#!/usr/bin/env bash
# Builds the benchmarks in Release (build/bench) and prints one table: each
# figure of ours beside its reference, measured in the same run, and the ratio.
# Takes about five minutes. ROUNDS sets the number of rounds of the conversion
# benchmark (default 21), RUNS the number of interleaved start-ups (default
# 31); more rounds narrow a row's 95% interval, each start-up round costs
# about two seconds. NO_WM=0 runs the start-ups under openbox instead of
# a bare X server. The start-ups run with a session bus and the accessibility
# bus, once plain and once as on GNOME. Where Emscripten is installed, the
# page (the web presets' build) paints its form in each installed browser by
# turns with a bare HTML page of the same controls, RUNS rounds, and its
# files are weighed gzip-compressed. The table gives each row's verdict
# against its goal: MISSED, UNSURE or met; the script still exits 0, as a
# loaded machine moves the figures. The raw results stay in
# build/bench/results.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/lib/presets.sh
source "$root/scripts/lib/presets.sh"
"$root/scripts/setup.sh"

build=$root/build/bench
BUILD_TYPE=Release "$root/scripts/build.sh" "$build" -DBUILD_TESTING=OFF -DUMRECHNEN_BENCHMARKS=ON >/dev/null
program=$build/window/umrechnen
reference=$build/bench/bare/bare_window
observer=$build/bench/startup/startup_observer

results=$build/results
rm -rf "$results"
mkdir -p "$results/runtime" "$results/conversion"
chmod 700 "$results/runtime"
export XDG_RUNTIME_DIR=$results/runtime # Qt wants a private one; keeps its warning out
export NO_WM=${NO_WM:-1}
rounds=${ROUNDS:-21}
runs=${RUNS:-31}

# One process a round, each routine once in a shuffled order: a routine of
# ours and its standard counterpart run seconds apart, under the same load.
echo "conversion speed, $rounds rounds..." >&2
for ((round = 1; round <= rounds; round++)); do
    "$build/bench/conversion/conversion_bench" --benchmark_enable_random_interleaving=true \
        --benchmark_min_time=0.1 --benchmark_format=json \
        >"$results/conversion/$(printf %03d "$round").json" 2>>"$results/conversion.log"
done

echo "keystroke latency..." >&2
QT_QPA_PLATFORM=offscreen "$build/bench/keystroke/keystroke_bench" \
    >"$results/keystroke.txt" 2>"$results/keystroke.log"

# Every start-up runs as on a desktop: with a session bus and the
# accessibility bus already up, so Qt's accessibility bridge really connects.
# The bus and the services it starts talk on their standard output, so only
# the command's own goes on, through descriptor 3.
on_desktop() {
    "$root/scripts/with-display.sh" dbus-run-session -- bash -c '
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
            --method org.a11y.Bus.GetAddress >/dev/null
        exec "$@" >&3 3>&-' on_desktop "$@" 3>&1 >/dev/null
}

echo "start-up, $runs interleaved runs..." >&2
on_desktop "$root/bench/startup/interleave.sh" "$runs" \
    "$observer" "$program" "$reference" >"$results/startup.txt" 2>"$results/startup.log"
# On GNOME, Qt loads the GTK 3 platform theme (qt6-gtk-platformtheme, which
# Debian's libqt6gui6 recommends) for the desktop's palette and settings.
echo "start-up as on GNOME, $runs interleaved runs..." >&2
XDG_CURRENT_DESKTOP=GNOME on_desktop "$root/bench/startup/interleave.sh" "$runs" \
    "$observer" "$program" "$reference" >"$results/startup-gnome.txt" 2>>"$results/startup.log"

echo "binary size..." >&2
# footprint PROGRAM REFERENCE [STRIP]: the sizes of both as built, then as
# stripped by STRIP (default strip).
footprint() {
    echo "binary $(stat -c %s "$1") $(stat -c %s "$2")"
    echo "stripped $(stripped_size "$1" "${3:-strip}") $(stripped_size "$2" "${3:-strip}")"
}
stripped_size() {
    "$2" -o "$results/stripped" "$1"
    stat -c %s "$results/stripped"
}
footprint "$program" "$reference" >"$results/footprint.txt"

# The Windows program under Wine, cross-built with MinGW-w64 in Release with
# the bare Win32 reference, where the release offers the tools
# (scripts/packages.txt). The observer watches from this side; Wine runs in a
# private prefix under the results, its server kept up through all start-ups
# alike.
windows_tools_missing=()
for tool in x86_64-w64-mingw32-g++-posix wine wineserver; do
    command -v "$tool" >/dev/null || windows_tools_missing+=("$tool")
done
if ((${#windows_tools_missing[@]} == 0)); then
    echo "start-up under Wine, $runs interleaved runs..." >&2
    windows_build=$build-windows
    BUILD_TYPE=Release "$root/scripts/build.sh" "$windows_build" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DBUILD_TESTING=OFF \
        -DUMRECHNEN_BENCHMARKS=ON >/dev/null
    windows_program=$windows_build/window/umrechnen.exe
    windows_reference=$windows_build/bench/bare/bare_window.exe
    export WINEPREFIX=$results/wine
    "$root/scripts/wine-run.sh" --prepare
    # shellcheck disable=SC2016 # expanded by the inner shell
    "$root/scripts/with-display.sh" bash -c 'wineserver -p && "$@"; status=$?; wineserver -k; exit $status' \
        under_wine "$root/bench/startup/interleave.sh" "$runs" "$observer" "$windows_program" \
        "$windows_reference" "$root/scripts/wine-run.sh" >"$results/startup-wine.txt" 2>>"$results/startup.log"
    footprint "$windows_program" "$windows_reference" x86_64-w64-mingw32-strip >"$results/footprint-wine.txt"
fi

echo "start-up instructions (callgrind)..." >&2
profile() {
    on_desktop "$observer" --settle 0 --timeout 120000 \
        valgrind --tool=callgrind --callgrind-out-file="$results/callgrind.$1" "$2" \
        >/dev/null 2>>"$results/callgrind.log"
    callgrind_annotate --inclusive=yes "$results/callgrind.$1" >"$results/callgrind.$1.txt"
    sed -n 's/^totals: //p' "$results/callgrind.$1"
}
echo "instructions $(profile program "$program") $(profile reference "$reference")" \
    >"$results/callgrind.txt"

# The page's first paint against bare/index.html, in each browser that is
# installed (first_paint.mjs exits 77 for one that is not), and the size of
# all its files, each compressed as a server would send it.
if command -v em++ >/dev/null; then
    echo "the page's first paint, $runs interleaved rounds a browser..." >&2
    build_preset web >/dev/null
    site=$root/build/web/umrechnen-web
    for browser in chromium firefox; do
        status=0
        UMRECHNEN_BROWSER=$browser UMRECHNEN_NODE_MODULES=$root/build/web/tests/web/node_modules \
            node "$root/bench/web/first_paint.mjs" "$browser" "$runs" "$site" "$root/bench/web/bare" \
            >"$results/web-paint-$browser.txt" 2>>"$results/web-paint.log" || status=$?
        if ((status == 77)); then
            rm "$results/web-paint-$browser.txt"
        elif ((status != 0)); then
            echo "the first-paint benchmark failed in $browser (see $results/web-paint.log)" >&2
            exit "$status"
        fi
    done
    weigh() { # FOLDER: the bytes of all its files, and gzip -9 of each added up
        local file bytes=0 gzipped=0
        while IFS= read -r -d '' file; do
            bytes=$((bytes + $(stat -c %s "$file")))
            gzipped=$((gzipped + $(gzip -9 -c "$file" | wc -c)))
        done < <(find "$1" -type f -print0)
        echo "$bytes $gzipped"
    }
    read -r site_bytes site_gzip < <(weigh "$site")
    read -r bare_bytes bare_gzip < <(weigh "$root/bench/web/bare")
    printf 'gzip %s %s\nbytes %s %s\n' "$site_gzip" "$bare_gzip" "$site_bytes" "$bare_bytes" >"$results/web-size.txt"
else
    echo "SKIP: the page's rows: em++ not installed" >&2
fi

python3 "$root/bench/table.py" "$results"
if ((${#windows_tools_missing[@]})); then
    echo "SKIP: start-up under Wine and the exe's size: ${windows_tools_missing[*]} not installed"
fi
