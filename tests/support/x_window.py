"""A running program's X window, found by the rule the scripts use
(window_of_process in scripts/lib/session.sh, which this calls)."""

import pathlib
import subprocess

SESSION_LIB = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "lib" / "session.sh"


def x_window_of(pid, name):
    """The id of the visible X window of process pid named name, None while there is none."""
    found = subprocess.run([SESSION_LIB, "window_of_process", str(pid), name], capture_output=True, text=True)
    return found.stdout.strip() if found.returncode == 0 else None
