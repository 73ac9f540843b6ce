"""The bells that the X server rings, counted as XKB reports them.

Wine rings the X server's bell (XBell) for a program's MessageBeep, and makes
no sound of its own; every bell request of any client reaches the clients
that ask XKB for its bell notifications. Read through libX11 by ctypes.
"""

import ctypes
import ctypes.util

USE_CORE_KEYBOARD = 0x100
BELL_NOTIFY_MASK = 1 << 8
# An XEvent is a union as large as 24 longs; its type comes first.
EVENT_BYTES = 24 * ctypes.sizeof(ctypes.c_long)


def _library():
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
    x.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    return x


class BellCounter:
    """Counts the bells rung on the display of $DISPLAY from its start on."""

    def __init__(self):
        self._x = _library()
        self._display = self._x.XOpenDisplay(None)
        if not self._display:
            raise AssertionError("FAIL: the bell counter could not open the X display")
        opcode, self._event, error = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        major, minor = ctypes.c_int(1), ctypes.c_int(0)
        if not self._x.XkbQueryExtension(self._display, opcode, self._event, error, major, minor):
            raise AssertionError("FAIL: the X server has no XKB, which reports its bells")
        self._x.XkbSelectEvents(self._display, USE_CORE_KEYBOARD, BELL_NOTIFY_MASK, BELL_NOTIFY_MASK)
        self._x.XSync(self._display, 0)
        self._buffer = ctypes.create_string_buffer(EVENT_BYTES)
        self._bells = 0

    def bells(self):
        """How many bells have rung so far."""
        while self._x.XPending(self._display):
            self._x.XNextEvent(self._display, self._buffer)
            # Only bell notifications are selected; every XKB event is one.
            if ctypes.c_int.from_buffer(self._buffer).value == self._event.value:
                self._bells += 1
        return self._bells

    def close(self):
        self._x.XCloseDisplay(self._display)
