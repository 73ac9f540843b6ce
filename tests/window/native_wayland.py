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
import time
import warnings

from gi.repository import Gio, GLib

warnings.filterwarnings("ignore", category=DeprecationWarning)
import pyatspi  # noqa: E402  (after the filter: it wraps deprecated calls)

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "support"))
import polling  # noqa: E402  (found through the line above)

PATIENCE_SECONDS = 15
REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
KEYSYMS = {"2": 0x32, "5": 0x35, "Alt": 0xFFE9, "F4": 0xFFC1, "Shift": 0xFFE1}


def wait_for(description, probe):
    try:
        return polling.wait_for(description, probe, PATIENCE_SECONDS)
    except AssertionError as timeout:
        sys.exit(f"FAIL: {timeout}")


class Keyboard:
    """A remote desktop session of mutter's: keys as the compositor's own input."""

    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = self._call("/org/gnome/Mutter/RemoteDesktop", REMOTE_DESKTOP, "CreateSession",
                           reply_type="(o)")
        self.session = reply.unpack()[0]
        self._call(self.session, f"{REMOTE_DESKTOP}.Session", "Start")
        # mutter makes the session's virtual keyboard at its first key, which
        # that key does not survive: spend it on a lone Shift before any window.
        self._key("Shift", True)
        self._key("Shift", False)

    def _call(self, path, interface, method, parameters=None, reply_type=None):
        return self.bus.call_sync(REMOTE_DESKTOP, path, interface, method, parameters,
                                  GLib.VariantType(reply_type) if reply_type else None,
                                  Gio.DBusCallFlags.NONE, 5000, None)

    def _key(self, name, pressed):
        self._call(self.session, f"{REMOTE_DESKTOP}.Session", "NotifyKeyboardKeysym",
                   GLib.Variant("(ub)", (KEYSYMS[name], pressed)))

    def type(self, text):
        for character in text:
            self._key(character, True)
            self._key(character, False)
            time.sleep(0.03)

    def chord(self, modifier, key):
        self._key(modifier, True)
        self._key(key, True)
        self._key(key, False)
        self._key(modifier, False)


def program_window(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            for window in application:
                if window is not None and window.name == "Umrechnen":
                    return window
    return None


def field_texts(window):
    """The texts of the two text fields, left to right."""
    fields = []

    def collect(accessible):
        for child in accessible:
            if child is None:
                continue
            if child.getRole() == pyatspi.ROLE_TEXT:
                fields.append((child.queryComponent().getExtents(pyatspi.WINDOW_COORDS).x,
                               child.queryText().getText(0, -1)))
            collect(child)

    collect(window)
    return [text for _, text in sorted(fields)]


def main():
    program, app_id = sys.argv[1], sys.argv[2]
    if os.environ.get("DISPLAY"):
        sys.exit("FAIL: DISPLAY is set; this test wants Wayland alone")
    keyboard = Keyboard()
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", WAYLAND_DEBUG="1")
    environment.pop("QT_QPA_PLATFORM", None)
    with tempfile.TemporaryFile("w+") as protocol:
        process = subprocess.Popen([program], env=environment, stderr=protocol)
        try:
            window = wait_for("the window Umrechnen on the accessibility bus",
                              lambda: program_window(process.pid))
            wait_for("the window to take the focus",
                     lambda: pyatspi.STATE_ACTIVE in window.getState().getStates())
            # The decimal field has the focus with its text selected: typing replaces it.
            keyboard.type("255")
            wait_for("255 converted to FF", lambda: field_texts(window) == ["255", "FF"])
            keyboard.chord("Alt", "F4")
            status = process.wait(timeout=PATIENCE_SECONDS)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        protocol.seek(0)
        log = protocol.read()
    # libwayland's log names objects as interface@id up to 1.22 and as
    # interface#id from 1.23 on.
    if not re.search(r"\bxdg_toplevel[@#]\d", log) or not re.search(r"\bwl_keyboard[@#]\d", log):
        sys.exit("FAIL: the program did not run as a native Wayland client")
    if f'set_app_id("{app_id}")' not in log:
        sys.exit(f"FAIL: the Wayland app id is not {app_id}")
    if status != 0:
        # Everything the program said but the protocol log, a sanitizer's report included.
        print("\n".join(line for line in log.splitlines() if not line.startswith("[")))
        sys.exit(f"FAIL: the program ended with status {status} after the compositor closed it")
    print("native Wayland: shown, focused, 255 became FF, closed by the compositor with status 0")


if __name__ == "__main__":
    main()
