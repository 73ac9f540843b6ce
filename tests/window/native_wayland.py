"""The program as a native Wayland client, with no X display at all.

It must show its window, take the keyboard focus, convert typed keys and end
with status 0 when the compositor closes it. Keys come from mutter's remote
desktop interface, as a real keyboard's would; the fields are read over
AT-SPI; Wayland's own protocol log shows that the program runs natively and
names its desktop entry. Run inside scripts/with-wayland.sh with WAYLAND_ONLY=1:

    native_wayland.py PROGRAM APP_ID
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
from accessibility import (  # noqa: E402
    applications_on_bus,
    descendants,
    program_window,
    text_of,
    wait_for_typing_into,
)
from wayland_session import (  # noqa: E402
    PATIENCE_SECONDS,
    Keyboard,
    keyboard_focus,
    program_output,
    wait_for_end,
)

# The messages that tell where the keyboard focus was and when, for a
# failure's report: the keyboard's events and the window's activation (named
# interface@id or interface#id, as wayland_session.py says).
FOCUS_PROTOCOL = re.compile(r"wl_keyboard[@#]\d+\.|xdg_toplevel[@#]\d+\.configure|zwp_text_input")


def wait_for_window(process):
    try:
        return polling.wait_for("the window Umrechnen on the accessibility bus",
                                lambda: program_window(process.pid), PATIENCE_SECONDS)
    except AssertionError as timeout:
        running = "runs" if process.poll() is None else f"ended with status {process.returncode}"
        raise AssertionError(f"{timeout}; the program {running}; on the bus (name, process, windows): "
                             f"{applications_on_bus()}") from None


def text_fields(window):
    """The two text fields, left to right."""
    fields = [c for c in descendants(window) if c.getRole() == pyatspi.ROLE_TEXT]
    return sorted(fields, key=lambda field: field.queryComponent().getExtents(pyatspi.WINDOW_COORDS).x)


def type_and_close(process, keyboard, protocol):
    """Types 255 into the decimal field, sees FF in the other, closes the window
    by the compositor's Alt+F4 and returns the program's exit status."""
    window = wait_for_window(process)
    decimal, base_n = text_fields(window)
    # The decimal field has the focus with its text selected: typing replaces it.
    wait_for_typing_into(window, decimal, PATIENCE_SECONDS)
    # The window may be active before the compositor's keyboard reaches it:
    # mutter adds the remote desktop's keyboard to the seat a while after its
    # first key, and the keys sent before that keyboard has entered the window
    # never arrive (the program's log then shows the keymap and the enter, and
    # no event for the first key).
    polling.wait_for_value("the keyboard's focus in the program's window (wl_keyboard.enter, last of enter and leave)",
                           lambda: keyboard_focus(protocol), "enter", PATIENCE_SECONDS)
    keyboard.type("255")
    polling.wait_for_value("255 converted to FF", lambda: (text_of(decimal), text_of(base_n)), ("255", "FF"),
                           PATIENCE_SECONDS)
    keyboard.chord("Alt", "F4")
    return wait_for_end(process, "Alt+F4")


def focus_protocol(log):
    """The protocol's focus messages, the last 60, with their times in ms."""
    return "\n".join([line for line in log.splitlines() if FOCUS_PROTOCOL.search(line)][-60:])


def main():
    program, app_id = sys.argv[1], sys.argv[2]
    if os.environ.get("DISPLAY"):
        sys.exit("FAIL: DISPLAY is set; this test wants Wayland alone")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", WAYLAND_DEBUG="1")
    environment.pop("QT_QPA_PLATFORM", None)
    with tempfile.TemporaryDirectory() as folder:
        # The program writes its protocol log to the file while the test reads
        # it by its name, with an offset of its own.
        protocol = pathlib.Path(folder, "protocol.log")
        process = None
        try:
            keyboard = Keyboard()
            with protocol.open("w") as stderr:
                process = subprocess.Popen([program], env=environment, stderr=stderr)
            status = type_and_close(process, keyboard, protocol)
        except AssertionError as failure:
            log = protocol.read_text()
            print(f"The program's focus messages:\n{focus_protocol(log)}\nIts output:\n{program_output(log)}")
            sys.exit(f"FAIL: {failure}")
        finally:
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        log = protocol.read_text()
    if not re.search(r"\bxdg_toplevel[@#]\d", log) or not re.search(r"\bwl_keyboard[@#]\d", log):
        sys.exit("FAIL: the program did not run as a native Wayland client")
    if f'set_app_id("{app_id}")' not in log:
        sys.exit(f"FAIL: the Wayland app id is not {app_id}")
    if status != 0:
        print(program_output(log))
        sys.exit(f"FAIL: the program ended with status {status} after the compositor closed it")
    print("native Wayland: shown, focused, 255 became FF, closed by the compositor with status 0")


if __name__ == "__main__":
    main()
