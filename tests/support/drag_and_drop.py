"""A second program to drag text out of, the tests' own drag source
(DragSource.cpp), and the points of the running window to drop it on: shared
by the drop tests (drop_from_other_program.py, drop_after_source_took_focus.py).

    UMRECHNEN_DRAG_SOURCE=path/to/drag_source   the drag source to start
"""

import contextlib
import os
import queue
import subprocess
import threading
import unittest

import pyatspi

import polling
from accessibility import text_of
from atspi_window import (
    BASE_N_NAME,
    BASE_NAME,
    DECIMAL_NAME,
    PATIENCE_SECONDS,
    RunningWindow,
    extents,
    wait_for,
    wait_for_value,
)
from x_window import x_window_of

DRAG_SOURCE = os.environ["UMRECHNEN_DRAG_SOURCE"]
DRAGGED = "777"
DRAG_SOURCE_TITLE = "Ziehquelle"


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


@contextlib.contextmanager
def drag_source():
    """The drag source program, running for the time of the with block."""
    process = subprocess.Popen([DRAG_SOURCE], stdout=subprocess.PIPE, text=True)
    try:
        yield DragSource(process)
    finally:
        try:
            polling.terminate(process, "the drag source", PATIENCE_SECONDS)
        finally:
            process.stdout.close()


class DragSource:
    """The running drag source, its window, and the lines it reports on its standard output."""

    def __init__(self, process):
        self.reports = queue.Queue()
        threading.Thread(target=self._read_reports, args=(process.stdout,), daemon=True).start()
        self.x_window = wait_for("the drag source's window", lambda: x_window_of(process.pid, DRAG_SOURCE_TITLE))

    def _read_reports(self, output):
        for line in output:
            self.reports.put(line.strip())

    def expect(self, report):
        seen = self.next_report(PATIENCE_SECONDS)
        if seen != report:
            raise AssertionError(f"FAIL: awaited the drag source's report {report!r}, it reported "
                                 f"{'nothing' if seen is None else repr(seen)}")

    def start_drag(self):
        """Presses the left button on the source window and pulls until the drag
        starts. A press that the source does not report within a second went
        astray (a busy window manager's own handling of the click on a window
        without the focus), and is made again; no drag can start without it."""
        for _ in range(PATIENCE_SECONDS):
            xdotool("mousemove", "--window", self.x_window, "80", "40", "mousedown", "1")
            if self.next_report(1) == "pressed":
                break
            xdotool("mouseup", "1")
        else:
            raise AssertionError("FAIL: awaited the drag source's report of the press, it reported none")
        self.pull_until(self.x_window, (110, 60), "drag started")

    def hover(self, program, point, offer):
        """Moves the dragging pointer to point of the program's window until the
        window there answers with offer ("copy" or "ignore")."""
        self.pull_until(program.x_window, point, f"offered {offer}")

    def next_report(self, patience_seconds):
        try:
            return self.reports.get(timeout=patience_seconds)
        except queue.Empty:
            return None

    def pull_until(self, x_window, point, report):
        """Moves the pointer, its button held, to point of x_window until the
        source reports report. Moving by a pixel tells the window under the
        pointer again, should a motion or its answer be lost or the answer
        still be the earlier one."""
        x, y = point
        for step in range(PATIENCE_SECONDS * 10):
            xdotool("mousemove", "--window", x_window, str(x + step % 2), str(y))
            if self.next_report(0.1) == report:
                return
        raise AssertionError(f"FAIL: awaited the drag source's report {report!r} while the pointer moved to "
                             f"{point} of window {x_window}")

    def release(self, result):
        xdotool("mouseup", "1")
        self.expect(f"dropped {result}")


def in_window(program, accessible_point):
    """An AT-SPI desktop point as a point of the program's X window."""
    window_x, window_y, _, _ = extents(program.window)
    x, y = accessible_point
    return x - window_x, y - window_y


def before_character(program, field, offset):
    """Just right of the left edge of the field's character at offset, midway down:
    a drop there goes in before that character."""
    box = field.queryText().getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
    return in_window(program, (box[0] + 1, box[1] + box[3] // 2))


def centre(program, accessible):
    x, y, width, height = extents(accessible)
    return in_window(program, (x + width // 2, y + height // 2))


def inserted(text, offset):
    return text[:offset] + DRAGGED + text[offset:]


class TwoProgramsCase(unittest.TestCase):
    """The drag source and the program, both running for each test, the
    decimal field focused; no tests of its own."""

    def setUp(self):
        # A test that fails in the middle of a drag leaves no button held
        # for the next one (run last, once both programs are gone).
        self.addCleanup(xdotool, "mouseup", "1")
        # The source first, so that the program's window is the active one.
        self.source = self.enterContext(drag_source())
        self.program = self.enterContext(RunningWindow())
        self.decimal = self.program.control(pyatspi.ROLE_TEXT, DECIMAL_NAME)
        self.base_n = self.program.control(pyatspi.ROLE_TEXT, BASE_N_NAME)
        self.base = self.program.control(pyatspi.ROLE_SPIN_BUTTON, BASE_NAME)
        wait_for_value("focus on the decimal field", self.program.focused, [(pyatspi.ROLE_TEXT, DECIMAL_NAME)])

    def fields(self):
        return text_of(self.decimal), text_of(self.base_n), text_of(self.base)
