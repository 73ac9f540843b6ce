"""The Windows program under Wine, as the Wine tests (tests/wine) drive it.

The program runs in the test's Wine prefix on the display that
scripts/with-display.sh made; keys and mouse buttons go to it through the X
server (xdotool), as a user's would. What it shows is read back through the
Win32 API by WindowProbe.exe, which runs beside it under the same Wine server
and answers one JSON line for each "state" asked on its input.

The controls are told apart by their place in the window's client area, the
places of the controls' one list (tests/support/controls.tsv), which the tests
know on their own.
"""

import json
import os
import subprocess
import tempfile

import polling
from scenarios import CONTROLS

WINE_RUN = os.environ["UMRECHNEN_WINE_RUN"]
PROBE = os.environ["UMRECHNEN_PROBE"]
PROGRAM = os.environ.get("UMRECHNEN_PROGRAM", "")

# The bound of every wait: far above what an idle machine needs, for two
# busy cores and Wine's first start of a window in a new prefix.
PATIENCE_SECONDS = 30

# Each control's top-left corner in the client area, by its object name; the
# base field, a box of several windows, is found by its box instead.
PLACES = {c.name: (c.left, c.top) for c in CONTROLS.values() if c.kind not in {"form", "spin"}}
BASE = CONTROLS["base"].name
# The base field's box: its text area and its two small buttons lie inside.
SPIN_BOX = (CONTROLS["base"].left, CONTROLS["base"].top, CONTROLS["base"].left + CONTROLS["base"].width,
            CONTROLS["base"].top + CONTROLS["base"].height)
# How far a control's corner may lie from its place and still be told apart
# from its neighbours; the places themselves are checked exactly elsewhere.
NEAR = 4


def inside(rect, box):
    return box[0] <= rect[0] and box[1] <= rect[1] and rect[2] <= box[2] and rect[3] <= box[3]


def is_text_area(control):
    return "edit" in control["class"].lower()


class View:
    """One reading of the window: its controls by name."""

    def __init__(self, window):
        self.window = window
        self.controls = window["controls"]

    def find(self, name):
        """The control called name, or None."""
        if name == BASE:
            return next((c for c in self.controls if is_text_area(c) and inside(c["rect"], SPIN_BOX)), None)
        left, top = PLACES[name]
        return next(
            (c for c in self.controls if abs(c["rect"][0] - left) <= NEAR and abs(c["rect"][1] - top) <= NEAR),
            None,
        )

    def get(self, name):
        control = self.find(name)
        if control is None:
            raise AssertionError(f"FAIL: no control {name} in {self.describe()}")
        return control

    def text(self, name):
        return self.get(name)["text"]

    def focused(self):
        """The name of the control that holds the keyboard focus, else the focused window's class."""
        focus = self.window["focus"]
        for name in [*PLACES, BASE]:
            control = self.find(name)
            if control and control["hwnd"] == focus:
                return name
        # A window of the base field's box other than its text area.
        for control in self.controls:
            if control["hwnd"] == focus:
                return BASE if inside(control["rect"], SPIN_BOX) else control["class"]
        return "nothing" if focus == 0 else "the window itself" if focus == self.window["hwnd"] else str(focus)

    def selected(self, name):
        """The selected part of a text area's text."""
        control = self.get(name)
        start, end = control["selection"]
        return control["text"][start:end]

    def fields(self):
        """The three texts, the caption and whether the dollar sign shows."""
        return {
            "decimal": self.text(CONTROLS["decimal"].name),
            "baseN": self.text(CONTROLS["baseN"].name),
            "base": self.text(BASE),
            "caption": self.text(CONTROLS["baseNCaption"].name),
            "dollar": self.get(CONTROLS["dollar"].name)["visible"],
        }

    def on_screen(self, client_x, client_y):
        return self.window["client"][0] + client_x, self.window["client"][1] + client_y

    def centre(self, name):
        left, top, right, bottom = self.get(name)["rect"]
        return self.on_screen((left + right) // 2, (top + bottom) // 2)

    def spin_button(self, direction):
        """The screen point in the middle of the base field's up (+1) or down (-1) button."""
        text_area = self.get(BASE)["rect"]
        buttons = [
            c["rect"] for c in self.controls if inside(c["rect"], SPIN_BOX) and not inside(text_area, c["rect"])
        ]
        # The buttons are windows of their own beside the text area, or, drawn
        # by the field itself, its right edge beside the text.
        left, top, right, bottom = buttons[0] if buttons else (text_area[2] - 15, *SPIN_BOX[1:])
        middle = (top + bottom) // 2
        y = (top + middle) // 2 if direction > 0 else (middle + bottom + 1) // 2
        return self.on_screen((left + right) // 2, y)

    def describe(self):
        return json.dumps({"focus": self.window["focus"], "controls": self.controls}, ensure_ascii=False)


class Probe:
    """WindowProbe.exe, running until stop()."""

    def __init__(self):
        self.process = subprocess.Popen(
            [WINE_RUN, PROBE], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding="utf-8"
        )

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise AssertionError(f"FAIL: the probe ended with {self.process.wait()} on {command!r}")
        return answer.strip()

    def put_on_clipboard(self, text):
        answer = self.ask("clipboard " + text.encode("utf-16-le").hex())
        if answer != "ok":
            raise AssertionError(f"FAIL: awaited the text on the clipboard, the probe answered {answer!r}")

    def window(self):
        """The program's window as a dict, or None."""
        return json.loads(self.ask("state"))["window"]

    def stop(self):
        self.process.stdin.close()
        self.process.wait(timeout=PATIENCE_SECONDS)
        self.process.stdout.close()


def stop_wine():
    """Ends every Wine process of the prefix, so none outlives the test and its X server."""
    subprocess.run([WINE_RUN, "--stop"], check=True)


def xdotool(*arguments):
    """Runs xdotool. Its moves are never synchronous (mousemove --sync): that
    waits 15 s for a pointer already in place to move. None is needed, as the
    X server takes a move and the button that follows it in their order."""
    subprocess.run(["xdotool", *arguments], check=True)


def x_focus_on_program():
    """Whether the X keyboard focus is on the program's window; if not, asks
    the window manager to activate it, as a window manager that prevents
    focus stealing may leave a new window without the focus on a busy
    machine."""

    def windows(*arguments):
        found = subprocess.run(["xdotool", *arguments], capture_output=True, text=True)
        return set(found.stdout.split())

    program = windows("search", "--onlyvisible", "--name", "^Umrechnen$")
    if windows("getwindowfocus") & program:
        return True
    for window in program:
        subprocess.run(["xdotool", "windowactivate", window], capture_output=True)
    return False


class Program:
    """The program under Wine, from its start until close_and_wait() or stop()."""

    def __init__(self, probe, command=None, launcher=False):
        """Runs command, by default the program; a launcher command starts the
        program and ends, so the program's end shows only in its window."""
        self.probe = probe
        self.launcher = launcher
        # What Wine and the program say on their error output, kept for the
        # failure of a start that ends before the window shows; Wine's own
        # error messages on, which scripts/wine-run.sh otherwise silences.
        self.errors = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen(command or [WINE_RUN, PROGRAM], stderr=self.errors,
                                        env={**os.environ, "WINEDEBUG": "-all,err+all"})
        self.view = polling.wait_for(
            "the window Umrechnen, shown with its controls", self._shown_view, PATIENCE_SECONDS
        )

    def _shown_view(self):
        if not self.launcher and self.process.poll() is not None:
            self.errors.seek(0)
            said = self.errors.read()[-2000:] or "nothing"
            raise AssertionError(f"FAIL: awaited the window Umrechnen, saw the program end with "
                                 f"{self.process.returncode}; on its error output: {said}")
        window = self.probe.window()
        if window and window["visible"] and window["controls"]:
            return View(window)
        return None

    def read(self):
        """A new reading of the window."""
        window = self.probe.window()
        if window is None:
            raise AssertionError("FAIL: awaited the window Umrechnen, saw none")
        self.view = View(window)
        return self.view

    def wait_until(self, description, read, expected, patience=PATIENCE_SECONDS):
        """Waits until read(view) gives expected; returns that view."""
        polling.wait_for_value(description, lambda: read(self.read()), expected, patience)
        return self.view

    def wait_for_first_state(self):
        """The first activation puts the focus into the decimal field, its text
        selected; keys reach the program once the X server's keyboard focus
        is on its window too, which a busy window manager gives it later."""
        self.wait_until(
            "the focus in the decimal field, its whole text selected",
            lambda view: (view.focused(), view.selected(CONTROLS["decimal"].name)),
            (CONTROLS["decimal"].name, CONTROLS["decimal"].text),
        )
        polling.wait_for_value("the X keyboard focus on the window Umrechnen", x_focus_on_program, True,
                               PATIENCE_SECONDS)

    def wait_for_exit(self):
        try:
            return self.process.wait(timeout=PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            raise AssertionError(
                f"FAIL: awaited the end of the program, saw it running after {PATIENCE_SECONDS} s"
            ) from None

    def wait_for_window_gone(self):
        polling.wait_for("the window Umrechnen gone", lambda: self.probe.window() is None, PATIENCE_SECONDS)

    def stop(self):
        """Ends the program however it stands: closed if it can, else killed."""
        if (self.launcher or self.process.poll() is None) and self.probe.ask("close") == "closing":
            try:
                self.wait_for_window_gone() if self.launcher else self.process.wait(timeout=PATIENCE_SECONDS)
            except (AssertionError, subprocess.TimeoutExpired):
                pass
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.errors.close()
