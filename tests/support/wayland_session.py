"""A Wayland session's pieces that the Wayland tests share: keys typed as the
compositor's own input (mutter's remote desktop), the program's keyboard
focus and output read from its protocol log (WAYLAND_DEBUG), and the wait for
its end that shows its threads when it does not end."""

import re
import shutil
import subprocess
import time

from gi.repository import Gio, GLib

PATIENCE_SECONDS = 15
REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
KEYSYMS = {"2": 0x32, "5": 0x35, "Alt": 0xFFE9, "F4": 0xFFC1, "Shift": 0xFFE1}
# In the program's protocol log (WAYLAND_DEBUG) libwayland names objects as
# interface@id up to 1.22 and as interface#id from 1.23 on; the patterns
# below take either.

# The keyboard's focus arriving at or leaving a surface of the program.
KEYBOARD_FOCUS = re.compile(r"wl_keyboard[@#]\d+\.(enter|leave)\(")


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
        try:
            return self.bus.call_sync(REMOTE_DESKTOP, path, interface, method, parameters,
                                      GLib.VariantType(reply_type) if reply_type else None,
                                      Gio.DBusCallFlags.NONE, 5000, None)
        except GLib.Error as error:
            raise AssertionError(f"mutter's remote desktop call {method} failed: {error.message}") from None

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


def stacks_of(pid):
    """Every thread's stack of a running process, as gdb shows them."""
    if shutil.which("gdb") is None:
        return "(no stacks: gdb is not installed)"
    try:
        shown = subprocess.run(["gdb", "-nx", "-batch", "-p", str(pid), "-ex", "thread apply all bt"],
                               capture_output=True, text=True, timeout=30)
    except subprocess.TimeoutExpired:
        return "(no stacks: gdb did not finish within 30 s)"
    return "\n".join(line for line in shown.stdout.splitlines() if line.startswith(("#", "Thread")))


def wait_for_end(process, after):
    try:
        return process.wait(timeout=PATIENCE_SECONDS)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"the program still ran {PATIENCE_SECONDS} s after {after}; its threads:\n"
                             f"{stacks_of(process.pid)}") from None


def keyboard_focus(protocol):
    """Where the program's protocol log last put the keyboard's focus: "enter", "leave" or None."""
    moves = KEYBOARD_FOCUS.findall(protocol.read_text())
    return moves[-1] if moves else None


def program_output(log):
    """Everything the program said but the protocol log, a sanitizer's report included."""
    return "\n".join(line for line in log.splitlines() if not line.startswith("["))
