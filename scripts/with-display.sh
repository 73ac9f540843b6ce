#!/usr/bin/env bash
# Runs a command on a private X server: with-display.sh COMMAND [ARGS...]
# Starts Xvfb on a free display and a window manager on it, runs the command
# with DISPLAY set, and stops both again however it ends.
# WM chooses the window manager: openbox (the default), metacity, xfwm4,
# mutter (GNOME's compositor as X11 window manager) or none; NO_WM=1 is the
# same as WM=none. xfwm4 and mutter talk to D-Bus, so they get a private
# session bus of their own. SCREEN sets the screen size
# (default 1280x1024x24). Exits with the command's status, with 77 (skipped)
# when the window manager is not installed or, for mutter, has no X11 mode,
# and with 1 when it does not take the screen.
set -euo pipefail

wm_name=${WM:-openbox}
wm_bus=0
[[ "${NO_WM:-0}" == 1 ]] && wm_name=none
case $wm_name in
openbox) wm_command=(openbox --sm-disable) ;;
metacity) wm_command=(metacity --sm-disable --no-composite) ;;
xfwm4) wm_command=(xfwm4 --compositor=off --sm-client-disable) wm_bus=1 ;;
mutter) wm_command=(mutter --x11 --sm-disable) wm_bus=1 ;;
none) wm_command=() ;;
*)
    echo "with-display.sh: unknown window manager WM=$wm_name" >&2
    exit 2
    ;;
esac
skip() {
    echo "SKIP: $1" >&2
    exit 77
}
if ((${#wm_command[@]})) && ! command -v "${wm_command[0]}" >/dev/null; then
    skip "the window manager $wm_name is not installed"
fi
# Newer mutter releases (50 on) are Wayland compositors alone and end at once
# with "Unknown option --x11".
if [[ $wm_name == mutter && $(mutter --help 2>&1 || true) != *" --x11 "* ]]; then
    skip "this mutter ($(mutter --version 2>&1 | head -n 1)) has no X11 mode (no --x11 option)"
fi

screen=${SCREEN:-1280x1024x24}
# shellcheck source=scripts/lib/session.sh
source "$(dirname "$0")/lib/session.sh"
trap session_cleanup EXIT
# -noreset: by default the server resets itself each time its last client
# leaves, and drops every client whose connection came in meanwhile. The
# readiness poll below is such a last client (xprop, before the window manager
# has connected), and so is any short-lived tool a test runs between two
# others: a window manager connecting in that moment ends at once with
# "Failed to open the display", a tool with "unable to open display".
start_reporting display Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset
if [[ -z "$display" ]]; then
    echo "with-display.sh: Xvfb did not start" >&2
    exit 1
fi
wm=
wm_log=
export DISPLAY=":$display"
# Key repeat off: a key's release that comes late (xdotool or the server held
# up on a busy machine) must not repeat the key in the field being typed into.
# mutter sets the server's repeat from its own settings, so it is told too.
xset r off
# The window manager's own variables. It is not what the tests read over
# AT-SPI: GTK's accessibility bridge in it would start an accessibility bus on
# the window manager's private session bus and name that bus on the X screen
# (the root window's AT_SPI_BUS), where AT-SPI clients of the tests' own
# session then look first and find the window manager alone.
wm_environment=(NO_AT_BRIDGE=1)
if [[ $wm_name == mutter ]]; then
    # shellcheck source=scripts/lib/mutter-settings.sh
    source "$(dirname "$0")/lib/mutter-settings.sh"
    wm_config=$(mktemp -d)
    session_paths+=("$wm_config")
    mutter_without_key_repeat "$wm_config"
    wm_environment+=("${mutter_environment[@]}")
fi

if ((wm_bus)); then
    start_private_bus
    wm_environment+=(DBUS_SESSION_BUS_ADDRESS="$session_bus_address")
fi

# What the window manager printed, for the messages when it fails.
wm_said() {
    echo "with-display.sh: the output of $wm_name:" >&2
    tail -n 20 "$wm_log" | sed 's/^/    /' >&2
}

if ((${#wm_command[@]})); then
    wm_log=$(mktemp)
    env "${wm_environment[@]}" "${wm_command[@]}" >"$wm_log" 2>&1 &
    wm=$!
    session_pids+=("$wm")
    session_paths+=("$wm_log")
    # Up to 30 s, a bound far above the fraction of a second it takes even on
    # two busy cores.
    ready=0
    wait_until 30 "$wm" window_manager_ready && ready=1
    if ! kill -0 "$wm" 2>/dev/null; then
        echo "with-display.sh: the window manager $wm_name ended while it started" >&2
        wm_said
        exit 1
    fi
    if ((!ready)); then
        echo "with-display.sh: the window manager $wm_name did not become ready in 30 s; going on" >&2
        wm_said
    fi
fi

status=0
"$@" || status=$?
if [[ -n "$wm" ]] && ! kill -0 "$wm" 2>/dev/null; then
    echo "with-display.sh: the window manager $wm_name ended while the command ran" >&2
    wm_said
fi
exit "$status"
