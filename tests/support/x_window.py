"""A running program's X window, found by the rule the scripts use
(window_of_process in scripts/lib/session.sh, which this calls), and the
window manager's letting go of it once the program has ended."""

import pathlib
import re
import subprocess

import polling

SESSION_LIB = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "lib" / "session.sh"


def x_window_of(pid, name):
    """The id of the visible X window of process pid named name, None while there is none."""
    found = subprocess.run([SESSION_LIB, "window_of_process", str(pid), name], capture_output=True, text=True)
    return found.stdout.strip() if found.returncode == 0 else None


def managed_windows():
    """The ids of the windows that the window manager manages (_NET_CLIENT_LIST
    of the root window); none without a window manager."""
    listed = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True, text=True)
    return {int(number, 16) for number in re.findall(r"0x[0-9a-f]+", listed.stdout)}


def await_let_go(x_window, what, patience_seconds):
    """Waits until the window manager no longer manages the window of a
    program that has ended. The X server gives the next program's window the
    id of one that has just gone, and a window manager that has not yet let
    go of the old window takes the new one for it: mutter 43, slowed down,
    opens the new window where the old one was (so a window meant for the
    top left lay under the centred program, which took its clicks)."""
    polling.wait_for(f"the window manager to let go of the window {x_window} of {what}",
                     lambda: int(x_window) not in managed_windows(), patience_seconds)
