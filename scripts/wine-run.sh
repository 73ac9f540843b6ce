#!/usr/bin/env bash
# Runs a Windows program under Wine in the private Wine prefix $WINEPREFIX:
#   wine-run.sh PROGRAM.exe [ARGS...]   runs it; exits with its status
#   wine-run.sh --prepare               makes the prefix anew (a fresh Windows)
#   wine-run.sh --stop                  ends every Wine process of the prefix
# The cross build's CMAKE_CROSSCOMPILING_EMULATOR (cmake/mingw-w64-x86_64.cmake)
# and the Windows tests call it; the tests set WINEPREFIX to a folder of the
# build tree, so nothing outside it is read or written.
#
# Making a prefix takes seconds, so the tests make it once per run (--prepare,
# a CTest fixture) and stop its server at the end (--stop, the fixture's
# clean-up). A program run without a prefix makes one first; a lock beside
# the prefix lets parallel callers share that one.
#
# Debian's `wine` runs 64-bit programs through /usr/lib/wine/wine64 when the
# 32-bit loader (wine32:i386) is missing, and says so on every start unless
# WINEDEBUG silences Wine; -all silences all of Wine's own messages.
set -euo pipefail

if [[ -z "${WINEPREFIX:-}" ]]; then
    echo "wine-run.sh: set WINEPREFIX to the private Wine prefix to use" >&2
    exit 2
fi
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all}
# Without Mono (mscoree) and Gecko (mshtml) a new prefix opens no dialog
# asking to download them; the program needs neither. Without
# winemenubuilder, Wine writes no menu entries or file associations into the
# Linux desktop (~/.local/share) for what installers put into the Start menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
made="$WINEPREFIX/.made"

stop() { wineserver -k 2>/dev/null || true; }

make_prefix() {
    stop
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # wineboot fills the prefix; the server writes the registry to disk when
    # it ends, so the prefix is complete once the server has gone.
    if ! wineboot --init >/dev/null 2>&1; then
        echo "wine-run.sh: wineboot could not make the prefix $WINEPREFIX" >&2
        exit 1
    fi
    wineserver --wait
    touch "$made"
}

make_missing_prefix() { [[ -e "$made" ]] || make_prefix; }

# Under the lock, so that parallel callers neither make the prefix twice nor
# use one that is half made.
with_lock() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    exec {lock}>"$WINEPREFIX.lock"
    flock "$lock"
    "$@"
    flock --unlock "$lock"
    exec {lock}>&-
}

case ${1:-} in
--prepare)
    with_lock make_prefix
    ;;
--stop)
    stop
    ;;
"")
    echo "usage: wine-run.sh PROGRAM.exe [ARGS...] | --prepare | --stop" >&2
    exit 2
    ;;
*)
    [[ -e "$made" ]] || with_lock make_missing_prefix
    exec wine "$@"
    ;;
esac
