"""Details of the Windows program's window under Wine, beside the cases of
window_under_wine.py: the beep of a refused key, a paste whose lines end in
CR alone, the name the task bar shows, the scroll bars, what a screen
reader reads of each control, and the window at another density of pixels.

Keys and clicks go through the X server, the window is read back by the
probe, and the beeps are counted as the X server's bells, which is what Wine
turns a program's beep into (x_bell.py). Run on a private X server in the
test's Wine prefix (tests/wine/CMakeLists.txt):

    UMRECHNEN_WINE_RUN=scripts/wine-run.sh UMRECHNEN_PROBE=.../window_probe.exe \\
    UMRECHNEN_PROGRAM=.../umrechnen.exe WINEPREFIX=... \\
        scripts/with-display.sh python3 window_details_under_wine.py [TEST]
"""

import contextlib
import json
import pathlib
import re
import subprocess
import shutil
import tempfile
import unittest

import wine_window
from wine_window import PROGRAM, WINE_RUN, Program, polling, xdotool
from x_bell import BellCounter

probe = None


def setUpModule():
    global probe
    probe = wine_window.Probe()


def tearDownModule():
    probe.stop()
    wine_window.stop_wine()


@contextlib.contextmanager
def started(command=None):
    """The program in its first state, stopped however the case ends."""
    program = Program(probe, command)
    try:
        program.wait_for_first_state()
        yield program
    finally:
        program.stop()


def click(program, name):
    xdotool("mousemove", *map(str, program.view.centre(name)), "click", "1")


def select_all_of(program, name):
    click(program, name)
    xdotool("key", "--delay", "20", "End", "shift+Home")


def press(*keys):
    xdotool("key", "--delay", "20", *keys)


def texts(view):
    return view.text("Edit1"), view.text("Edit2")


# name, field, keys pressed after its whole text is selected, its text then,
# and the beeps they give
BEEP_ROWS = [
    ("a letter refused by the base field", "SpinEdit1", ["g"], "16", 1),
    ("Enter refused by the base field", "SpinEdit1", ["Return"], "16", 1),
    ("two letters refused by the base field", "SpinEdit1", ["x", "Y"], "16", 2),
    ("a digit taken by the base field", "SpinEdit1", ["7"], "7", 0),
    ("a sign taken by the base field", "SpinEdit1", ["minus"], "-", 0),
    ("Backspace taken by the base field", "SpinEdit1", ["BackSpace"], "", 0),
    ("a letter taken by the decimal field", "Edit1", ["g"], "g", 0),
    ("a letter taken by the base-N field", "Edit2", ["g"], "G", 0),
]


class BeepTest(unittest.TestCase):
    def test_refused_keys_beep_once_each(self):
        # Each row ends with a letter typed into the base field, one beep
        # more: once that has rung, every beep of the row's own keys, which
        # reach the X server in order before it, has rung too.
        bell = BellCounter()
        self.addCleanup(bell.close)
        for name, field, keys, text, beeps in BEEP_ROWS:
            with self.subTest(name), started() as program:
                before = bell.bells()
                select_all_of(program, field)
                press(*keys)
                program.wait_until(f"{field} after '{name}'", lambda view: view.text(field), text)
                select_all_of(program, "SpinEdit1")
                press("q")
                polling.wait_for_value(f"the beeps of '{name}' and of the q after it",
                                       lambda: bell.bells() - before, beeps + 1, wine_window.PATIENCE_SECONDS)


# name, field, the text pasted into it, what the two fields show then
PASTE_ROWS = [
    ("base-N lines ending in CR alone keep the first", "Edit2", "FF\r123", ("255", "FF")),
    ("decimal lines ending in CR alone keep the first", "Edit1", "255\r7", ("255", "FF")),
    ("base-N text ending in a lone CR", "Edit2", "7F\r", ("127", "7F")),
    ("decimal CR before LF keeps the first line", "Edit1", "42\r\r\n9", ("42", "2A")),
]


class PasteTest(unittest.TestCase):
    def test_first_line_of_lines_ending_in_cr(self):
        for name, field, pasted, expected in PASTE_ROWS:
            with self.subTest(name), started() as program:
                select_all_of(program, field)
                probe.put_on_clipboard(pasted)
                press("ctrl+v")
                program.wait_until(f"the fields after '{name}'", texts, expected)


class TaskBarTest(unittest.TestCase):
    """The task bar shows the window that owns the form: titled with the
    program file's name up to its first ".", every letter after the first in
    lower case; not the form's caption, not the file's path."""

    def owner_title(self, program):
        owner = program.read().window["owner"]
        self.assertIsNotNone(owner, "FAIL: awaited a window owning the form for the task bar, saw none")
        return owner["title"]

    def test_name_of_the_program_file(self):
        with started() as program:
            self.assertEqual(self.owner_title(program), "umrechnen")

    def test_name_of_a_renamed_copy(self):
        with tempfile.TemporaryDirectory() as folder:
            copy = pathlib.Path(folder, "RECHNER.Neu.exe")
            shutil.copyfile(PROGRAM, copy)
            with started([WINE_RUN, str(copy)]) as program:
                self.assertEqual(self.owner_title(program), "Rechner")


def scroll_bars(view):
    bars = view.window["scrollbars"]
    return bars["horizontal"], bars["vertical"]


class ScrollBarTest(unittest.TestCase):
    """A client area smaller than the controls (right edge 305, bottom 109)
    gets scroll bars; Wine's frame leaves room enough at 326 x 144."""

    def test_bars_come_and_go_with_the_size(self):
        with started() as program:
            self.assertEqual(scroll_bars(program.read()), (False, False), "scroll bars at the first size")
            probe.resize(200, 100)
            program.wait_until("both scroll bars at 200 x 100", scroll_bars, (True, True))
            probe.resize(326, 144)
            view = program.wait_until("no scroll bar back at 326 x 144", scroll_bars, (False, False))
            self.assertEqual(view.window["outer"][2] - view.window["outer"][0], 326)


HINT = "Ändern Sie rechts oder links die Werte"
# What a screen reader reads as each control's name: the fields by their
# labels, the button by its caption.
ACCESSIBLE_NAMES = {"Edit1": "Dezimal", "Edit2": "Basis 16", "SpinEdit1": "Basis", "Button3": "Schließen"}


def accessible_names(view):
    """Each control of the view by its name, read through the system's
    accessible objects (Wine's oleacc, which names an edit control after the
    static text just before it in z-order, as Windows does, but reads none of
    the annotations that the program adds: the base field's up-down stays
    unnamed here, and the window has no description)."""
    read = json.loads(probe.ask("accessible"))
    by_window = {entry["hwnd"]: entry for entry in read["controls"] if entry}
    return {name: by_window.get(view.get(name)["hwnd"], {}).get("name")
            for name in [*wine_window.PLACES, "SpinEdit1"]}


def stacked_after(view, name):
    """The control that comes right after name in the accessible objects'
    order (the z-order), which a screen reader reads next to it."""
    read = json.loads(probe.ask("accessible"))
    order = [entry["hwnd"] for entry in read["controls"] if entry]
    following = order[order.index(view.get(name)["hwnd"]) + 1]
    return next((other for other in [*wine_window.PLACES, "SpinEdit1"] if view.get(other)["hwnd"] == following),
                following)


def hint_readings():
    """How many of the window's accessible objects read the hint."""
    read = json.loads(probe.ask("accessible"))
    objects = [read["window"], *read["controls"]]
    return sum(1 for entry in objects if entry and HINT in f"{entry['name']} {entry['description']}")


class AccessibleNameTest(unittest.TestCase):
    def test_each_control_read_by_its_label(self):
        with started() as program:
            read = accessible_names(program.read())
            self.assertEqual({name: read[name] for name in ACCESSIBLE_NAMES}, ACCESSIBLE_NAMES)
            # The "$" reads as itself, right after the base-N field, and names no field.
            self.assertEqual([name for name, said in read.items() if said == "$"], ["LDollar"])
            self.assertEqual(stacked_after(program.view, "Edit2"), "LDollar")
            self.assertEqual(hint_readings(), 1, "FAIL: awaited the hint read once")

    def test_base_n_field_named_after_the_base(self):
        with started() as program:
            select_all_of(program, "SpinEdit1")
            press("8")
            program.wait_until("the base-N field named after base 8",
                               lambda view: accessible_names(view)["Edit2"], "Basis 8")


# The form's font and the "$" label's, at 96 pixels per inch (negative: the
# character height); the window's outer size; each control's client-area
# rectangle at 96 pixels per inch, and the text of those sized to their text.
FONT_FACE = "MS Sans Serif"
FONT_HEIGHT = -11
DOLLAR_FONT_HEIGHT = -13
OUTER_SIZE = (326, 144)
BOUNDS = {"Edit1": (16, 62, 121, 21), "Edit2": (184, 62, 121, 21), "Button3": (184, 8, 75, 25)}
SIZED_LABELS = {"Label1": ("Dezimal", FONT_HEIGHT), "Label4": ("Basis", FONT_HEIGHT),
                "LDollar": ("$", DOLLAR_FONT_HEIGHT)}
# The frame's icon and the small one, at 96 pixels per inch.
ICON_SIZES = (32, 16)


def scaled(pixels, dpi):
    """pixels at 96 pixels per inch at dpi, rounded half away from zero, as
    Windows' MulDiv does."""
    magnitude = (abs(pixels) * dpi + 48) // 96
    return magnitude if pixels >= 0 else -magnitude


def hex_of(text):
    return text.encode("utf-16-le").hex()


def text_size(height, text):
    return json.loads(probe.ask(f"textsize {height} {hex_of(FONT_FACE)} {hex_of(text)}"))


def x_icon_sizes():
    """The sizes of the square icons that each X window of the program offers
    the desktop (_NET_WM_ICON, which Wine writes from a window's icons), the
    largest first: the form's and that of the window the task bar shows."""
    windows = subprocess.run(["xdotool", "search", "--name", "^Umrechnen$"], capture_output=True,
                             text=True).stdout.split()
    sizes = []
    for window in windows:
        shown = subprocess.run(["xprop", "-id", window, "_NET_WM_ICON"], capture_output=True, text=True)
        sizes.append(sorted({int(w) for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", shown.stdout) if w == h},
                            reverse=True))
    return sorted(sizes)


def rect_of(view, hwnd):
    return next(c["rect"] for c in view.controls if c["hwnd"] == hwnd)


class DpiChangeTest(unittest.TestCase):
    """Wine never sends WM_DPICHANGED; the probe sends it as Windows would on
    a move to a monitor of 144 or 192 pixels per inch, with the outer
    rectangle that Windows suggests."""

    def test_window_follows_the_new_density(self):
        for dpi in (144, 192):
            with self.subTest(dpi=dpi), started() as program:
                self.check_after_change(program, dpi)

    def check_after_change(self, program, dpi):
        polling.wait_for_value("the icons of the form and of the task bar's window at 96 dpi", x_icon_sizes,
                               [list(ICON_SIZES), list(ICON_SIZES)], wine_window.PATIENCE_SECONDS)
        before = program.read()
        windows = {name: before.get(name)["hwnd"] for name in [*BOUNDS, *SIZED_LABELS]}
        left, top = before.window["outer"][:2]
        width, height = (scaled(size, dpi) for size in OUTER_SIZE)
        suggested = [left, top, left + width, top + height]
        self.assertEqual(probe.ask("dpichanged {} {} {} {} {}".format(dpi, *suggested)), "changed")
        view = program.wait_until(f"the outer rectangle suggested for {dpi} dpi",
                                  lambda view: view.window["outer"], suggested)
        for name, (x, y, w, h) in BOUNDS.items():
            expected = [scaled(x, dpi), scaled(y, dpi), scaled(x, dpi) + scaled(w, dpi),
                        scaled(y, dpi) + scaled(h, dpi)]
            self.assertEqual(rect_of(view, windows[name]), expected, f"{name} at {dpi} dpi")
        # A label sized to its caption shows that it has the font of the new height.
        for name, (text, font_height) in SIZED_LABELS.items():
            x0, y0, x1, y1 = rect_of(view, windows[name])
            self.assertEqual([x1 - x0, y1 - y0], text_size(scaled(font_height, dpi), text),
                             f"{name} sized to its caption in the font for {dpi} dpi")
        icons = [scaled(size, dpi) for size in ICON_SIZES]
        polling.wait_for_value(f"the icons of the form and of the task bar's window at {dpi} dpi", x_icon_sizes,
                               [icons, icons], wine_window.PATIENCE_SECONDS)


if __name__ == "__main__":
    unittest.main(verbosity=2)
