"""The program started with DISPLAY naming an X server that is gone, beside a
Wayland display that works (an old ssh or sudo environment, a crashed
XWayland): it must run natively on Wayland, not abort. Run inside
scripts/with-wayland.sh with WAYLAND_ONLY=1:

    gone_x_display.py PROGRAM

The window is found over AT-SPI and closed by the compositor (Alt+F4) as in
native_wayland.py, by the helpers of tests/support/wayland_session.py;
Wayland's protocol log shows that the program runs natively.
"""

import os
import pathlib
import re
import subprocess
import sys
import tempfile
import warnings

warnings.filterwarnings("ignore", category=DeprecationWarning)
import pyatspi  # noqa: E402  (after the filter: it wraps deprecated calls)

import polling  # noqa: E402
from accessibility import program_window  # noqa: E402
from wayland_session import PATIENCE_SECONDS, Keyboard, keyboard_focus, program_output, wait_for_end  # noqa: E402


def gone_x_display():
    """An X display number that no server listens on, by file or abstract socket."""
    with open("/proc/net/unix") as sockets:
        listening = sockets.read()
    for number in range(90, 200):
        name = f"/tmp/.X11-unix/X{number}"
        if not os.path.exists(name) and f"@{name}\n" not in listening:
            return f":{number}"
    sys.exit("FAIL: no free X display number in 90..199")


def wait_for(description, probe):
    return polling.wait_for(description, probe, PATIENCE_SECONDS)


def show_and_close(process, keyboard, protocol):
    """Waits for the window, closes it by the compositor's Alt+F4 once the
    keyboard has entered it, and returns the exit status; the status at once
    when the program ends by itself."""
    wait_for("the window Umrechnen on the accessibility bus, or the program's end",
             lambda: process.poll() is not None or program_window(process.pid))
    if process.poll() is not None:
        return process.returncode
    window = program_window(process.pid)
    wait_for("the window to take the focus",
             lambda: pyatspi.STATE_ACTIVE in window.getState().getStates())
    # Keys sent before the compositor's keyboard has entered the window never
    # arrive (native_wayland.py says why).
    polling.wait_for_value(
        "the keyboard's focus in the program's window (wl_keyboard.enter, last of enter and leave)",
        lambda: keyboard_focus(protocol), "enter", PATIENCE_SECONDS)
    keyboard.chord("Alt", "F4")
    return wait_for_end(process, "Alt+F4")


def main():
    program = sys.argv[1]
    if os.environ.get("DISPLAY"):
        sys.exit("FAIL: DISPLAY is set; this test sets its own, gone one")
    keyboard = Keyboard()
    environment = dict(os.environ, DISPLAY=gone_x_display(), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       WAYLAND_DEBUG="1")
    environment.pop("QT_QPA_PLATFORM", None)
    with tempfile.TemporaryDirectory() as folder:
        protocol = pathlib.Path(folder, "protocol.log")
        process = None
        try:
            with protocol.open("w") as stderr:
                process = subprocess.Popen([program], env=environment, stderr=stderr)
            status = show_and_close(process, keyboard, protocol)
        except AssertionError as failure:
            sys.exit(f"FAIL: {failure}\n{program_output(protocol.read_text())}")
        finally:
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        log = protocol.read_text()
    if status != 0:
        print(program_output(log))
        sys.exit(f"FAIL: the program ended with status {status}, DISPLAY={environment['DISPLAY']}")
    if not re.search(r"\bxdg_toplevel[@#]\d", log):
        print(program_output(log))
        sys.exit("FAIL: the program did not run as a native Wayland client")
    print(f"DISPLAY={environment['DISPLAY']} gone: shown natively on Wayland, closed with status 0")


if __name__ == "__main__":
    main()
