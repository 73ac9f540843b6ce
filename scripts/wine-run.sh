#!/usr/bin/env bash
# Runs a Windows program under Wine in the private Wine prefix $WINEPREFIX:
#   wine-run.sh PROGRAM.exe [ARGS...]   runs it; exits with its status
#   wine-run.sh --gtest PROGRAM.exe [ARGS...]
#                                       runs a GoogleTest program; exits 0
#                                       only when it ran every test it began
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
# A program that dies of an unhandled exception ends with a failing status:
# the prefix starts no debugger for it (see no_crash_debugger), so the system
# ends the process with the exception's code, of which the status keeps the
# low byte (an access violation 5, a division by zero 148, a stack overflow
# 253). Wine's automatic debugger would print a crash dump instead and end the
# process with status 0.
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
# Wine's loader maps its shared user data and other areas at fixed addresses
# of a process whose layout the kernel has randomised; now and then one of
# them is taken already and the program ends at once with status 1 ("failed
# to map the shared user data: c0000018", conflicting addresses). Each Wine
# process starts with the kernel's randomisation off, so its layout is the
# same every time. What Wine randomises inside it for the Windows program
# stays as it is.
fixed_layout=(setarch "$(uname -m)" --addr-no-randomize)

stop() { wineserver -k 2>/dev/null || true; }

make_prefix() {
    stop
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # wineboot fills the prefix; the server writes the registry to disk when
    # it ends, so the prefix is complete once the server has gone.
    if ! "${fixed_layout[@]}" wineboot --init >/dev/null 2>&1; then
        echo "wine-run.sh: wineboot could not make the prefix $WINEPREFIX" >&2
        exit 1
    fi
    no_crash_debugger
    wineserver --wait
    touch "$made"
}

# The debugger that the system starts for an unhandled exception is the
# command of the AeDebug key; with none to start, it ends the process with
# the exception's code. An empty command is none: leaving the value out would
# bring back Wine's own default, winedbg.
no_crash_debugger() {
    local key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
    if ! wine reg add "$key" /v Debugger /t REG_SZ /d "" /f >/dev/null 2>&1; then
        echo "wine-run.sh: could not turn off the crash debugger in $WINEPREFIX" >&2
        exit 1
    fi
}

# A GoogleTest program passes when it ends with status 0 and its summary
# counts as many tests run as it announced: a program that ended early with
# status 0, or printed no summary, has left tests undone. Its output goes
# through a file, not a pipe, which the Wine processes it starts would hold
# open after it ends.
run_gtest() {
    local output status=0 announced ran
    output=$(mktemp)
    "${fixed_layout[@]}" wine "$@" >"$output" || status=$?
    cat "$output"
    announced=$(sed -n 's/^\[==========\] Running \([0-9]*\) tests\{0,1\} from .*/\1/p' "$output")
    ran=$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$output")
    rm -f "$output"
    if ((status != 0)); then
        echo "wine-run.sh: $1 ended with status $status" >&2
        exit "$status"
    fi
    if [[ -z $announced || $ran != "$announced" || $announced == 0 ]]; then
        echo "wine-run.sh: $1 ended with status 0, but it announced ${announced:-no} tests and" \
            "its summary counts ${ran:-none} run" >&2
        exit 1
    fi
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
--gtest)
    shift
    [[ -e "$made" ]] || with_lock make_missing_prefix
    run_gtest "$@"
    ;;
"")
    echo "usage: wine-run.sh [--gtest] PROGRAM.exe [ARGS...] | --prepare | --stop" >&2
    exit 2
    ;;
*)
    [[ -e "$made" ]] || with_lock make_missing_prefix
    exec "${fixed_layout[@]}" wine "$@"
    ;;
esac
