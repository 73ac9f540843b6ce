"""The Windows program's window under Wine, driven by real X input.

The Wine driver of the window's cases (tests/support/scenarios.tsv): each
row starts the program anew, waits for its first state, plays its keys and
clicks through the X server and waits until the window, read through the
Win32 API, shows what each check expects; a wait that runs out fails with
what it awaited and what it saw last. Beside the rows, what only this
platform shows: the window kept on top and centred, the controls' places,
and the held button's rhythm. Run on a private X server in the test's Wine
prefix (tests/wine/CMakeLists.txt), with tests/support on the Python path:

    UMRECHNEN_WINE_RUN=scripts/wine-run.sh UMRECHNEN_PROBE=.../window_probe.exe \\
    UMRECHNEN_PROGRAM=.../umrechnen.exe WINEPREFIX=... PYTHONPATH=tests/support \\
        scripts/with-display.sh python3 window_under_wine.py [TEST]
"""

import contextlib
import re
import subprocess
import time
import unittest

import wine_window
from scenarios import CONTROLS, parse_steps, read_scenarios
from wine_window import Program, xdotool

PLATFORM = "wine"
# The screen of scripts/with-display.sh, on which the window is centred.
SCREEN = (1280, 1024)

# A held spin button steps 400 ms after the press, then every 100 ms; a timer
# may fire a little early under Wine, and a loaded machine delivers late.
FIRST_REPEAT_S = 0.400
REPEAT_S = 0.100
EARLY_S = 0.005
# A step may come this late on a loaded machine, for the fewest steps that a
# held button must have made.
HELD_LATE_S = 0.400
THIRD_REPEAT_S = FIRST_REPEAT_S + 2 * REPEAT_S
THIRD_STEP_BY_S = THIRD_REPEAT_S + 0.300
REPEAT_TRIALS = 3

# A field of a line longer than this waits longer: Wine's edit control takes
# time quadratic in the length of its line (10,000 characters 0.6 s, 30,000
# 3.7 s, 100,000 38 s on an idle machine, for a plain EDIT control as for
# ours).
LONG_LINE = 10000
LONG_LINE_PATIENCE_SECONDS = 120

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


# The table's key names as xdotool names them.
KEYS = {
    "Tab": "Tab", "Shift+Tab": "shift+Tab", "Backspace": "BackSpace", "Delete": "Delete", "Home": "Home",
    "End": "End", "Left": "Left", "Right": "Right", "Up": "Up", "Down": "Down", "Enter": "Return",
    "Space": "space", "Ctrl+A": "ctrl+a", "Ctrl+V": "ctrl+v", "Ctrl+X": "ctrl+x", "Ctrl+Z": "ctrl+z",
    "Shift+Insert": "shift+Insert", "Alt+F4": "alt+F4",
}
DIRECTIONS = {"up": +1, "down": -1}
BASE = CONTROLS["base"].name
KEY_OF_NAME = {control.name: key for key, control in CONTROLS.items()}


def name_of(key):
    return CONTROLS[key].name


def at(point):
    return [str(coordinate) for coordinate in point]


def selection(view):
    """Whether the focused field's text is all selected, "all", or none of it, "none"."""
    focused = view.focused()
    if KEY_OF_NAME.get(focused) not in {"decimal", "baseN", "base"}:
        return f"no text area focused but {focused}"
    text, selected = view.text(focused), view.selected(focused)
    if text and selected == text:
        return "all"
    return "none" if text and not selected else f"{selected!r} of {text!r} selected"


def start_texts(view):
    return {key: view.window["title"] if control.kind == "form" else view.text(control.name)
            for key, control in CONTROLS.items()}


# What each check reads from the window, and what it expects of its arguments.
READINGS = {
    "decimal": lambda view: view.text(name_of("decimal")),
    "baseN": lambda view: view.text(name_of("baseN")),
    "base": lambda view: view.text(BASE),
    "caption": lambda view: view.text(name_of("baseNCaption")),
    "dollar": lambda view: "shown" if view.get(name_of("dollar"))["visible"] else "hidden",
    "focus": lambda view: KEY_OF_NAME.get(view.focused(), view.focused()),
    "selected": selection,
    "start-texts": start_texts,
}


def expected_by(check, values):
    if check == "start-texts":
        return {key: control.text for key, control in CONTROLS.items()}
    return values[0]


class Player:
    """Plays a scenario's steps on the running program: actions through the X
    server, checks through the probe, each run of checks awaited together."""

    def __init__(self, program):
        self.program = program
        self.held = False
        self.checks = []
        # The last press of a spin button: when, which way, the base then,
        # and the steps that held-steps counted last.
        self.pressed_at = 0
        self.direction = +1
        self.base_at_press = 0
        self.steps_held = 0

    def play(self, steps):
        try:
            for step in steps:
                if step.word == "expect" and step.arguments[0] in READINGS:
                    self.checks.append(step.arguments)
                    continue
                self.await_checks()
                self.act(step)
            self.await_checks()
        finally:
            if self.held:
                xdotool("mouseup", "1")

    def await_checks(self):
        if not self.checks:
            return
        checks, self.checks = self.checks, []
        expected = [expected_by(check, values) for check, *values in checks]
        longest = max((len(value) for value in expected if isinstance(value, str)), default=0)
        patience = LONG_LINE_PATIENCE_SECONDS if longest > LONG_LINE else wine_window.PATIENCE_SECONDS
        self.program.wait_until(f"{[check for check, *_ in checks]}",
                                lambda view: [READINGS[check](view) for check, *_ in checks], expected, patience)

    def act(self, step):
        action = getattr(self, "act_" + step.word.replace("-", "_"), None)
        if action is None:
            raise AssertionError(f"FAIL: no action {step.word} under Wine")
        action(*step.arguments)

    def act_click(self, key):
        xdotool("mousemove", *at(self.program.view.centre(name_of(key))), "click", "1")

    def act_type(self, text):
        xdotool("type", "--delay", "20", "--", text)

    def act_key(self, *keys):
        xdotool("key", "--delay", "20", *(KEYS[key] for key in keys))

    def act_select_all(self):
        xdotool("key", "--delay", "20", "End", "shift+Home")

    def act_clipboard(self, text):
        self.program.probe.put_on_clipboard(text)

    def act_paste_from_menu(self, text):
        """Puts text on the clipboard, then pastes it through the focused
        field's context menu: a right click, and the menu's key for Paste
        once the menu is up."""
        self.program.probe.put_on_clipboard(text)
        focused = self.program.read().focused()
        xdotool("mousemove", *at(self.program.view.centre(focused)), "click", "3")
        self.program.wait_until(f"the context menu of {focused} open", lambda view: view.window["menu"], True)
        xdotool("key", "p")

    def spin_button(self, direction):
        return at(self.program.view.spin_button(DIRECTIONS[direction]))

    def act_spin(self, direction):
        xdotool("mousemove", *self.spin_button(direction), "click", "1")

    def act_double_click(self, direction):
        xdotool("mousemove", *self.spin_button(direction), "click", "--repeat", "2", "1")

    def act_press(self, direction):
        self.direction = DIRECTIONS[direction]
        self.base_at_press = int(base_text(self.program.read()))
        xdotool("mousemove", *self.spin_button(direction))
        self.pressed_at = time.monotonic()
        xdotool("mousedown", "1")
        self.held = True

    def act_hold(self, milliseconds):
        time.sleep(max(0, int(milliseconds) / 1000 - (time.monotonic() - self.pressed_at)))

    def base_steps(self, view):
        return (int(base_text(view)) - self.base_at_press) * self.direction

    def act_move_to(self, place):
        point = self.spin_button(place) if place in DIRECTIONS else at(self.program.view.centre(name_of(place)))
        xdotool("mousemove", *point)

    def act_release(self):
        xdotool("mouseup", "1")
        self.held = False

    def act_idle(self):
        time.sleep(THIRD_REPEAT_S)

    def act_close_by_frame(self):
        subprocess.run(["wmctrl", "-c", CONTROLS["form"].text], check=True)

    def act_expect(self, check, *values):
        """The checks not read from the window alone: the program's end, and
        the held button's steps against the time held."""
        expectation = getattr(self, "expect_" + check.replace("-", "_"), None)
        if expectation is None:
            raise AssertionError(f"FAIL: no check {check} under Wine")
        expectation(*values)

    def expect_ended(self):
        status = self.program.wait_for_exit()
        if status != 0:
            raise AssertionError(f"FAIL: awaited the exit status 0, saw {status}")

    def expect_held_steps(self):
        held_before = time.monotonic() - self.pressed_at
        self.steps_held = self.base_steps(self.program.read())
        held_after = time.monotonic() - self.pressed_at
        least, most = least_repeat_steps(held_before), most_repeat_steps(held_after + EARLY_S)
        if not least <= self.steps_held <= most:
            raise AssertionError(f"FAIL: awaited {least} to {most} steps held {held_before:.3f} to "
                                 f"{held_after:.3f} s, saw {self.steps_held}")

    def expect_release_step(self):
        # The repeat ran on while held-steps read, so the steps since may be more.
        self.program.wait_until(f"a step on the release after {self.steps_held} held",
                                lambda view: self.base_steps(view) > self.steps_held, True)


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


def scenario_case(scenario):
    def test(self):
        reason = scenario.reason_against(PLATFORM)
        if reason:
            self.skipTest(reason)
        with self.started() as program:
            Player(program).play(scenario.steps)

    test.__doc__ = scenario.name
    return test


def scenario_classes(parts):
    """The table's rows as test cases, dealt into parts classes by turns, so
    that each part can run beside the others in a prefix of its own."""
    scenarios = read_scenarios()
    return [
        type(f"Scenarios{part + 1}of{parts}", (ProgramCase,), {
            f"test_{number:03}_{re.sub(r'[^0-9A-Za-z]+', '_', scenario.name)}": scenario_case(scenario)
            for number, scenario in enumerate(scenarios) if number % parts == part
        })
        for part in range(parts)
    ]


Scenarios1of2, Scenarios2of2 = scenario_classes(2)


class WindowTest(ProgramCase):
    def test_kept_on_top_and_centred(self):
        with self.started() as program:
            window = program.read().window
        self.assertTrue(window["topmost"], "the window is not kept on top")
        form = CONTROLS["form"]
        left, top = ((screen - size) // 2 for screen, size in zip(SCREEN, (form.width, form.height)))
        self.assertEqual(window["outer"], [left, top, left + form.width, top + form.height],
                         f"outer size {form.width} x {form.height}, centred on the screen")

    def test_control_places(self):
        # Client-area rectangles: left, top, right, bottom.
        with self.started() as program:
            view = program.read()
        for key in ("decimal", "baseN", "close"):
            control = CONTROLS[key]
            rect = [control.left, control.top, control.left + control.width, control.top + control.height]
            self.assertEqual(view.get(control.name)["rect"], rect, control.name)
        box = [c["rect"] for c in view.controls if wine_window.inside(c["rect"], wine_window.SPIN_BOX)]
        covered = [min(r[0] for r in box), min(r[1] for r in box), max(r[2] for r in box), max(r[3] for r in box)]
        self.assertEqual(covered, list(wine_window.SPIN_BOX), "the base field's box")


def base_text(view):
    return view.text(BASE)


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
            Player(program).play(parse_steps('type-into base "2"'))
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


def least_repeat_steps(held):
    return most_repeat_steps(held - HELD_LATE_S)


if __name__ == "__main__":
    unittest.main(verbosity=2)
