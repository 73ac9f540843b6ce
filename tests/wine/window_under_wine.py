"""The Windows program's window under Wine, driven by real X input.

Each case starts the program anew, waits for its first state, plays its keys
and clicks through the X server and waits until the window, read through the
Win32 API, shows what the case expects; a wait that runs out fails with what
it awaited and what it saw last. Run on a private X server in the test's
Wine prefix (tests/wine/CMakeLists.txt):

    UMRECHNEN_WINE_RUN=scripts/wine-run.sh UMRECHNEN_PROBE=.../window_probe.exe \\
    UMRECHNEN_PROGRAM=.../umrechnen.exe WINEPREFIX=... \\
        scripts/with-display.sh python3 window_under_wine.py [TEST]
"""

import contextlib
import subprocess
import time
import unittest

import wine_window
from wine_window import Program, View, xdotool

HINT = "Ändern Sie rechts oder links die Werte"
# The window's outer size, and its place centred on the 1280 x 1024 screen
# of scripts/with-display.sh.
OUTER = [477, 440, 477 + 326, 440 + 144]

# A held spin button steps 400 ms after the press, then every 100 ms; a timer
# may fire a little early under Wine, and a loaded machine delivers late.
FIRST_REPEAT_S = 0.400
REPEAT_S = 0.100
EARLY_S = 0.005
THIRD_STEP_BY_S = FIRST_REPEAT_S + 2 * REPEAT_S + 0.300
REPEAT_TRIALS = 3

probe = None


def setUpModule():
    global probe
    # The private X server's keyboard is an American one; give it the key for
    # "ß" that a German one has. Without it xdotool maps a spare key to "ß"
    # just while it types, and Wine, which reads the keyboard's map when a
    # program starts, loses the first key typed so.
    subprocess.run(["xmodmap", "-e", "keycode any = ssharp"], check=True)
    probe = wine_window.Probe()


def tearDownModule():
    probe.stop()
    wine_window.stop_wine()


# Steps: each a function of the running program.
def click(name):
    return lambda program: xdotool("mousemove", *map(str, program.view.centre(name)), "click", "1")


def key(*names):
    return lambda program: xdotool("key", "--delay", "20", *names)


def type_text(text):
    return lambda program: xdotool("type", "--delay", "20", "--", text)


def spin_button(direction):
    return lambda program: xdotool(
        "mousemove", *map(str, program.view.spin_button(direction)), "click", "1"
    )


def paste(text, *keys):
    """Puts text on the clipboard, then pastes it with keys."""
    def step(program):
        program.probe.put_on_clipboard(text)
        key(*keys)(program)

    return step


def paste_from_menu(name, text):
    """Puts text on the clipboard, then pastes it through the field's context
    menu: a right click, and the menu's key for Paste once the menu is up."""
    def step(program):
        program.probe.put_on_clipboard(text)
        xdotool("mousemove", *map(str, program.view.centre(name)), "click", "3")
        program.wait_until(f"the context menu of {name} open", lambda view: view.window["menu"], True)
        key("p")(program)

    return step


TAB = key("Tab")
BACKTAB = key("shift+Tab")
SELECT_ALL = key("End", "shift+Home")


def type_into(name, text):
    """Replaces a field's text by typing; the field keeps the focus."""
    return [click(name), SELECT_ALL, type_text(text)]


def paste_into(name, text, keys=("ctrl+v",)):
    """Replaces a field's text by a paste; the field keeps the focus."""
    return [click(name), SELECT_ALL, paste(text, *keys)]


# Longer than the 32,767 characters an edit control takes by default, so the
# row shows that no limit cuts a paste. Wine's edit control takes time
# quadratic in the length of its line (10,000 characters 0.6 s, 30,000 3.7 s,
# 100,000 38 s on an idle machine, for a plain EDIT control as for ours), so
# the row stays near the limit and waits longer than the others.
LONG_NUMBER = "0" * 40000 + "FF"
LONG_LINE = 10000
LONG_LINE_PATIENCE_SECONDS = 120


def patience_for(expected):
    """How long a field row may wait: long for a field of a long line."""
    longest = max(len(value) for value in expected if isinstance(value, str))
    return LONG_LINE_PATIENCE_SECONDS if longest > LONG_LINE else wine_window.PATIENCE_SECONDS


class ProgramCase(unittest.TestCase):
    @contextlib.contextmanager
    def started(self):
        """The program in its first state, stopped however the case ends, so
        that the next case meets no window of this one."""
        program = Program(probe)
        try:
            program.wait_for_first_state()
            yield program
        finally:
            program.stop()

    def play(self, program, steps):
        for step in steps:
            step(program)


START = ("23218", "5AB2", "16", "Basis 16", True)

# name, steps, then what the fields show: decimal, base-N, base, caption, "$" visible
FIELD_ROWS = [
    ("first state", [], *START),
    # Typing into the decimal field.
    ("decimal 255 in base 16", type_into("Edit1", "255"), "255", "FF", "16", "Basis 16", True),
    ("decimal $FF read as hexadecimal", type_into("Edit1", "$FF"), "$FF", "FF", "16", "Basis 16", True),
    ("decimal x1f read as hexadecimal", type_into("Edit1", "x1f"), "x1f", "1F", "16", "Basis 16", True),
    ("decimal 2147483647", type_into("Edit1", "2147483647"), "2147483647", "7FFFFFFF", "16", "Basis 16", True),
    ("decimal 2147483648 out of range", type_into("Edit1", "2147483648"), "2147483648", "", "16", "Basis 16", True),
    ("decimal with a trailing blank", type_into("Edit1", "42 "), "42 ", "", "16", "Basis 16", True),
    ("decimal ß is no digit", type_into("Edit1", "1ß"), "1ß", "", "16", "Basis 16", True),
    ("decimal typed, then Backspace", type_into("Edit1", "2555") + [key("BackSpace")], "255", "FF", "16",
     "Basis 16", True),
    # Negative values: lower-case letters for the negative digits.
    ("decimal -255 is uu", type_into("Edit1", "-255"), "-255", "uu", "16", "Basis 16", True),
    ("decimal -1 in base 2 is g", type_into("SpinEdit1", "2") + type_into("Edit1", "-1"), "-1", "g", "2",
     "Basis 2", False),
    # Typing into the base-N field.
    ("base-N ff typed, stored upper-case", type_into("Edit2", "ff"), "255", "FF", "16", "Basis 16", True),
    ("base-N FFFFFFFF is -1", type_into("Edit2", "FFFFFFFF"), "-1", "FFFFFFFF", "16", "Basis 16", True),
    ("base-N emptied gives decimal 0", [click("Edit2"), SELECT_ALL, key("BackSpace")], "0", "", "16", "Basis 16",
     True),
    # Changing the base re-expresses the decimal value; "$" only in base 16.
    ("base typed 8", type_into("Edit1", "255") + type_into("SpinEdit1", "8"), "255", "377", "8", "Basis 8", False),
    ("base typed 8 and back to 16", type_into("Edit1", "255") + type_into("SpinEdit1", "8") + [SELECT_ALL,
     type_text("16")], "255", "FF", "16", "Basis 16", True),
    ("base Down, Down, Up keys", type_into("Edit1", "255") + [click("SpinEdit1"), key("Down", "Down", "Up")],
     "255", "120", "15", "Basis 15", False),
    ("base down button", type_into("Edit1", "255") + [spin_button(-1)], "255", "120", "15", "Basis 15", False),
    ("base up button at 16 stays, then Down", [spin_button(+1), key("Down")], "23218", "6D2D", "15", "Basis 15",
     False),
    ("base Down key at 2 stays, then Up", type_into("SpinEdit1", "2") + [key("Down", "Up")], "23218", "1011211221",
     "3", "Basis 3", False),
    # The base field's filter: only digits, signs and the decimal separator.
    ("base g refused", type_into("SpinEdit1", "1g2"), "23218", "1152A", "12", "Basis 12", False),
    ("base refused letter keeps the selection", [click("SpinEdit1"), SELECT_ALL, type_text("g3")], "23218",
     "1011211221", "3", "Basis 3", False),
    ("base hexadecimal letters refused", type_into("SpinEdit1", "1a2F"), "23218", "1152A", "12", "Basis 12", False),
    # Bases outside 2..16 while typed, corrected when the focus leaves.
    ("base typed 0 keeps base-N", type_into("Edit1", "255") + type_into("SpinEdit1", "0"), "255", "FF", "0",
     "Basis 0", False),
    ("base typed 20 shows Basis 20", type_into("Edit1", "$FF") + type_into("SpinEdit1", "20"), "$FF", "CF", "20",
     "Basis 20", False),
    ("base 20 corrected to 16 on Tab", type_into("Edit1", "$FF") + type_into("SpinEdit1", "20") + [TAB], "$FF",
     "FF", "16", "Basis 16", True),
    ("base 20, click into base-N: converted twice", type_into("Edit1", "$FF") + type_into("SpinEdit1", "20") +
     [click("Edit2")], "255", "FF", "16", "Basis 16", True),
    ("base 0 corrected to 2 on Tab", type_into("Edit1", "255") + type_into("SpinEdit1", "0") + [TAB], "255",
     "11111111", "2", "Basis 2", False),
    ("base 0, Shift+Tab into base-N: converted twice", type_into("Edit1", "007") + type_into("SpinEdit1", "0") +
     [BACKTAB], "7", "111", "2", "Basis 2", False),
    # Pasted text: its first line only, taken as it is, of any length.
    ("base-N lines pasted keep the first", paste_into("Edit2", "FF\n123"), str(int("FF", 16)), "FF", "16",
     "Basis 16", True),
    ("base-N ff CR LF pasted, kept lower-case", paste_into("Edit2", "ff\r\n1"), str(int("ff", 16)), "ff", "16",
     "Basis 16", True),
    ("decimal 255 LF pasted", paste_into("Edit1", "255\n"), "255", format(255, "X"), "16", "Basis 16", True),
    ("decimal inner line break pasted by Shift+Insert", paste_into("Edit1", "25\n5", ("shift+Insert",)), "25",
     format(25, "X"), "16", "Basis 16", True),
    ("base-N 40000 zeros and FF pasted", paste_into("Edit2", LONG_NUMBER), str(int(LONG_NUMBER, 16)), LONG_NUMBER,
     "16", "Basis 16", True),
    ("decimal pasted with characters outside Windows-1252", paste_into("Edit1", "1Ж2\U0001F600"), "1Ж2\U0001F600",
     "", "16", "Basis 16", True),
    ("base-N lines pasted from the context menu", [click("Edit2"), SELECT_ALL, paste_from_menu("Edit2", "FF\nEE")],
     str(int("FF", 16)), "FF", "16", "Basis 16", True),
    ("base g pasted, taken, reads as 2", paste_into("SpinEdit1", "g"), "23218", format(23218, "b"), "g", "Basis 2",
     False),
]


class FieldTest(ProgramCase):
    def test_fields_after_keys_and_clicks(self):
        keys = ("decimal", "baseN", "base", "caption", "dollar")
        for name, steps, *expected in FIELD_ROWS:
            with self.subTest(name), self.started() as program:
                self.play(program, steps)
                program.wait_until(f"the fields after '{name}'", View.fields, dict(zip(keys, expected)),
                                   patience_for(expected))


class WindowTest(ProgramCase):
    def test_first_state(self):
        with self.started() as program:
            view = program.read()
        window = view.window
        self.assertEqual(window["title"], "Umrechnen")
        self.assertTrue(window["topmost"], "the window is not kept on top")
        self.assertEqual(window["outer"], OUTER, "outer size 326 x 144, centred on the screen")
        texts = {name: view.text(name) for name in ("Label1", "Label4", "Label3", "LDollar", "Button3")}
        self.assertEqual(texts, {"Label1": "Dezimal", "Label4": "Basis", "Label3": HINT, "LDollar": "$",
                                 "Button3": "Schließen"})

    def test_control_places(self):
        # Client-area rectangles: left, top, right, bottom.
        with self.started() as program:
            view = program.read()
        for name, rect in {"Edit1": [16, 62, 137, 83], "Edit2": [184, 62, 305, 83],
                           "Button3": [184, 8, 259, 33]}.items():
            self.assertEqual(view.get(name)["rect"], rect, name)
        box = [c["rect"] for c in view.controls if wine_window.inside(c["rect"], wine_window.SPIN_BOX)]
        covered = [min(r[0] for r in box), min(r[1] for r in box), max(r[2] for r in box), max(r[3] for r in box)]
        self.assertEqual(covered, list(wine_window.SPIN_BOX), "the base field's box")


# name, then each key after the first state with the focus it leads to and
# whether that control's whole text is selected: a field reached by Tab or
# Shift+Tab has it selected, also after it was typed into.
FOCUS_ROWS = [
    ("Tab cycle", [(TAB, "Edit2", True), (TAB, "SpinEdit1", True), (TAB, "Button3", False),
                   (TAB, "Edit1", True)]),
    ("Shift+Tab cycle", [(BACKTAB, "Button3", False), (BACKTAB, "SpinEdit1", True), (BACKTAB, "Edit2", True),
                         (BACKTAB, "Edit1", True)]),
    ("Left on close button", [(BACKTAB, "Button3", False), (key("Left"), "SpinEdit1", True)]),
    ("Up on close button", [(BACKTAB, "Button3", False), (key("Up"), "SpinEdit1", True)]),
    ("Right on close button", [(BACKTAB, "Button3", False), (key("Right"), "Edit1", True)]),
    ("Down on close button", [(BACKTAB, "Button3", False), (key("Down"), "Edit1", True)]),
    ("Tab into a field of typed text", [(TAB, "Edit2", True), (type_text("ab"), "Edit2", False),
                                        (BACKTAB, "Edit1", True), (TAB, "Edit2", True)]),
]

TEXT_AREAS = ("Edit1", "Edit2", "SpinEdit1")


def focus_and_selection(view):
    focused = view.focused()
    whole = focused in TEXT_AREAS and view.selected(focused) == view.text(focused) != ""
    return focused, whole


class FocusTest(ProgramCase):
    def test_tab_order_and_auto_select(self):
        for name, keys in FOCUS_ROWS:
            with self.subTest(name), self.started() as program:
                for number, (step, focused, whole) in enumerate(keys, 1):
                    step(program)
                    program.wait_until(f"{name}: the focus and whether all is selected after key {number}",
                                       focus_and_selection, (focused, whole))

    def test_click_selects_nothing(self):
        for name in TEXT_AREAS:
            with self.subTest(name), self.started() as program:
                click(name)(program)
                program.wait_until(f"the focus in {name}, nothing selected",
                                   lambda view: (view.focused(), view.selected(name)), (name, ""))


def base_text(view):
    return view.text("SpinEdit1")


@contextlib.contextmanager
def mouse_button_held(point):
    """The left mouse button pressed at point, released however the case ends;
    gives the time of the press. The pointer moves there first, on its own,
    so that the time is taken just before the press."""
    xdotool("mousemove", *map(str, point))
    pressed = time.monotonic()
    xdotool("mousedown", "1")
    try:
        yield pressed
    finally:
        xdotool("mouseup", "1")


class SpinButtonTest(ProgramCase):
    def test_press_moves_focus_in_and_selects(self):
        # At 16 the up button cannot step, so the state holds as long as the
        # button is held; Down afterwards shows the field kept the focus.
        with self.started() as program:
            click("Edit2")(program)
            program.wait_until("the focus in the base-N field", View.focused, "Edit2")
            with mouse_button_held(program.view.spin_button(+1)):
                program.wait_until("the focus in the base field, its text selected, on the press",
                                   lambda view: (view.focused(), base_text(view), view.selected("SpinEdit1")),
                                   ("SpinEdit1", "16", "16"))
            key("Down")(program)
            program.wait_until("base 15 after the release and Down", base_text, "15")

    def test_release_off_the_button_adds_no_step(self):
        with self.started() as program:
            self.play(program, type_into("SpinEdit1", "8"))
            program.wait_until("base 8", base_text, "8")
            down = program.view.spin_button(-1)
            off = program.view.centre("Edit2")
            # One command, so the pointer leaves long before a repeat is due.
            xdotool("mousemove", *map(str, down), "mousedown", "1",
                    "mousemove", *map(str, off), "mouseup", "1")
            key("Up")(program)
            program.wait_until("base 9: the release off the button stepped nothing, Up one", base_text, "9")

    def test_held_button_repeats(self):
        # Held from 2, the button steps 400, 500 and 600 ms after the press.
        # At every reading the steps so far are at most what the time held
        # allows; the third comes not much later than 600 ms in at least one
        # of a few trials, as load only ever delays.
        third_step_after = []
        for _ in range(REPEAT_TRIALS):
            third_step_after.append(self.hold_until_third_step())
            if third_step_after[-1] < THIRD_STEP_BY_S:
                break
        self.assertLess(min(third_step_after), THIRD_STEP_BY_S,
                        f"FAIL: awaited the third step by {THIRD_STEP_BY_S} s, saw it after {third_step_after} s")

    def hold_until_third_step(self):
        """Holds the up button from base 2 until it has stepped three times; the seconds that took."""
        with self.started() as program:
            self.play(program, type_into("SpinEdit1", "2"))
            program.wait_until("base 2", base_text, "2")
            with mouse_button_held(program.view.spin_button(+1)) as pressed:
                steps = 0
                while steps < 3:
                    steps = int(base_text(program.read())) - 2
                    held = time.monotonic() - pressed
                    most = most_repeat_steps(held + EARLY_S)
                    self.assertLessEqual(steps, most, f"FAIL: awaited at most {most} steps after {held:.3f} s, "
                                                      f"saw {steps}")
                    self.assertLess(held, wine_window.PATIENCE_SECONDS, f"FAIL: awaited 3 steps, saw {steps}")
            # The release over the button adds a step of its own.
            program.wait_until("a step on the release over the button",
                               lambda view: int(base_text(view)) > 2 + steps, True)
        return held


def most_repeat_steps(held):
    return 0 if held < FIRST_REPEAT_S else 1 + int((held - FIRST_REPEAT_S) / REPEAT_S)


def close_through_window_manager(program):
    subprocess.run(["wmctrl", "-c", "Umrechnen"], check=True)


# name, steps that close the window
CLOSE_ROWS = [
    ("click on the close button", [click("Button3")]),
    ("Space on the close button", [BACKTAB, key("space")]),
    ("the frame's close, through the window manager", [close_through_window_manager]),
    ("Alt+F4", [key("alt+F4")]),
]


class CloseTest(ProgramCase):
    def test_closing_ends_the_program(self):
        for name, steps in CLOSE_ROWS:
            with self.subTest(name), self.started() as program:
                self.play(program, steps)
                self.assertEqual(program.wait_for_exit(), 0, f"exit status after {name}")


if __name__ == "__main__":
    unittest.main(verbosity=2)
