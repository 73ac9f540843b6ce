#!/usr/bin/env bash
# The pieces of a private desktop session that the scripts and the tests share:
# a private D-Bus session bus, the rule by which a window manager is ready, a
# program's window found by its process, waiting with a bound, and the
# clean-up of all a script started.
#
# Sourced by the scripts. Run as a command, it runs the one function it is
# given, for the test drivers in other languages:
#   scripts/lib/session.sh window_of_process PID NAME

# What the script started, in the order it started it, and its scratch files.
session_pids=()
session_paths=()
# The address of the bus that start_private_bus started.
# shellcheck disable=SC2034 # read by the scripts that source this one
session_bus_address=

# Stops what the script started, last first, and removes its scratch files.
# Each step may fail (a process that has already ended) without ending the
# clean-up or changing the script's status.
session_cleanup() {
    local i
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        kill "${session_pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    if ((${#session_paths[@]})); then rm -rf "${session_paths[@]}"; fi
}

# start_reporting VARIABLE COMMAND [ARGS...]: starts COMMAND in the background,
# stopped by session_cleanup, and sets VARIABLE to the first line it writes to
# its file descriptor 3 (empty when it ends without one). Its own output goes
# nowhere: a process left behind must not hold a test runner's output pipe open.
start_reporting() {
    local variable=$1 fifo line=
    shift
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    "$@" 3>"$fifo" >/dev/null 2>&1 &
    session_pids+=($!)
    read -r line <"$fifo" || true
    rm -f "$fifo"
    printf -v "$variable" '%s' "$line"
}

# start_private_bus: a D-Bus session bus of the script's own, its address in
# session_bus_address.
start_private_bus() {
    start_reporting session_bus_address dbus-daemon --session --nofork --print-address=3
}

# wait_until SECONDS PID PROBE [ARGS...]: polls PROBE every 0.05 s until it
# succeeds (status 0), at most SECONDS, and gives up early once process PID
# has ended (status 1 both times; `kill -0 PID` tells which).
wait_until() {
    local tries=$(($1 * 20)) pid=$2
    shift 2
    for _ in $(seq "$tries"); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# wait_for_end SECONDS PID: waits until process PID, a child of this shell,
# has ended, at most SECONDS, and returns its status; 124 when it still runs.
wait_for_end() {
    local status=0
    for _ in $(seq $(($1 * 20))); do
        kill -0 "$2" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$2" 2>/dev/null && return 124
    wait "$2" || status=$?
    return "$status"
}

# window_manager_ready: whether the window manager of $DISPLAY is ready. It is
# once its check window names itself and it has listed what it supports
# (_NET_SUPPORTED, set after the check window): a client that asks before
# then is told that activation is unsupported.
window_manager_ready() {
    local check supported
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
    [[ $check =~ window\ id\ \#\ (0x[0-9a-f]+) ]] || return 1
    check=${BASH_REMATCH[1]}
    [[ $(xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"# $check" ]] || return 1
    supported=$(xprop -root _NET_SUPPORTED 2>/dev/null) || return 1
    [[ $supported =~ [\ ,]_NET_ACTIVE_WINDOW(,|$) ]]
}

# window_of_process PID NAME: prints the id of the visible X window of
# process PID whose name is NAME; fails while there is none. --all requires
# the process and the name together, where xdotool's default takes a window
# that meets either: a window manager that draws frames in a program of its
# own (mutter 44 on) names each frame after its window.
window_of_process() {
    local found
    found=$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null) || return 1
    echo "${found%%$'\n'*}"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -u
    case ${1:-} in
    window_of_process) "$@" ;;
    *)
        echo "usage: $0 window_of_process PID NAME" >&2
        exit 2
        ;;
    esac
fi
