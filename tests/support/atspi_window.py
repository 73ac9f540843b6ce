"""The program started for one test on an X display, and its window as the
AT-SPI bus shows it: shared by the Python tests that read the running window
as a screen reader does (window_over_atspi.py, the drop tests).

    UMRECHNEN_PROGRAM=path/to/umrechnen   the program to start
"""

import os
import subprocess
import warnings

import pyatspi

import polling
from accessibility import WINDOW_TITLE, applications_on_bus, descendants, focused, program_window
from scenarios import CONTROLS
from x_window import x_window_of

PROGRAM = os.environ["UMRECHNEN_PROGRAM"]
PATIENCE_SECONDS = 10

# The accessible names of the fields, their labels' captions, and of the
# close button, and the fields' first texts, from the controls' one list.
DECIMAL_NAME = CONTROLS["decimalCaption"].text
BASE_N_NAME = CONTROLS["baseNCaption"].text
BASE_NAME = CONTROLS["baseCaption"].text
CLOSE_NAME = CONTROLS["close"].text
START_TEXTS = (CONTROLS["decimal"].text, CONTROLS["baseN"].text, CONTROLS["base"].text)


def setUpModule():
    """A test module's setUpModule (imported by it as such): pyatspi wraps
    calls that its own library has deprecated, which is not ours to fix. Set
    here, as the test runner resets the filters before."""
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")


def wait_for(description, probe):
    return polling.wait_for(description, probe, PATIENCE_SECONDS)


def wait_for_value(description, read, expected):
    return polling.wait_for_value(description, read, expected, PATIENCE_SECONDS)


class RunningWindow:
    """The program started for one test, and its window as AT-SPI shows it."""

    def __init__(self, scale_factor=1):
        self.scale_factor = scale_factor

    def __enter__(self):
        environment = dict(
            os.environ,
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            QT_SCALE_FACTOR=str(self.scale_factor),
        )
        self.process = subprocess.Popen([PROGRAM], env=environment)
        try:
            self.window = self._wait_for_window()
            self.x_window = wait_for("the X window of the program",
                                     lambda: x_window_of(self.process.pid, WINDOW_TITLE))
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *_):
        self._stop()

    def _stop(self):
        polling.terminate(self.process, "the program", PATIENCE_SECONDS)

    def _wait_for_window(self):
        try:
            return wait_for("the window Umrechnen on the accessibility bus", lambda: program_window(self.process.pid))
        except AssertionError as timeout:
            raise AssertionError(f"{timeout}; the program (process {self.process.pid}) "
                                 f"{self._running()}; on the bus (name, process, windows): "
                                 f"{applications_on_bus()}") from None

    def _running(self):
        status = self.process.poll()
        return "runs" if status is None else f"ended with status {status}"

    def controls(self):
        return list(descendants(self.window))

    def control(self, role, name):
        """The one control with this role and accessible name."""
        matches = [c for c in self.controls() if c.getRole() == role and c.name == name]
        if len(matches) != 1:
            seen = [(c.getRoleName(), c.name) for c in self.controls()]
            raise AssertionError(f"{len(matches)} controls of role {role} named {name!r}; seen: {seen}")
        return matches[0]

    def focused(self):
        return focused(self.window)

    def device_size(self):
        """Width and height of the client area in the X server's pixels."""
        info = subprocess.run(["xwininfo", "-id", self.x_window], capture_output=True, text=True, check=True)
        fields = dict(line.strip().split(": ", 1) for line in info.stdout.splitlines() if ": " in line)
        return int(fields["Width"]), int(fields["Height"])

    def device_outer_size(self):
        """Width and height with the window manager's frame, in the X server's pixels."""
        width, height = self.device_size()
        left, right, top, bottom = wait_for("the frame extents", self._frame_extents)
        return width + left + right, height + top + bottom

    def _frame_extents(self):
        shown = subprocess.run(
            ["xprop", "-id", self.x_window, "_NET_FRAME_EXTENTS"], capture_output=True, text=True, check=True
        )
        _, _, numbers = shown.stdout.partition("=")
        return [int(n) for n in numbers.split(",")] if numbers else None


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height
