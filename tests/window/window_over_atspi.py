"""What a screen reader and a high-density screen see of the running window.

The program is started with its accessibility bridge on and read over the
AT-SPI bus, the way a screen reader reads it; keys are typed into it through
the X server with xdotool. Run on a private X server and D-Bus session:

    UMRECHNEN_PROGRAM=path/to/umrechnen \
        scripts/with-display.sh dbus-run-session -- python3 window_over_atspi.py [TEST]
"""

import subprocess
import unittest

import pyatspi

from accessibility import states_of, text_of, wait_for_typing_into
from atspi_window import (  # noqa: F401 (setUpModule is run by unittest)
    BASE_N_NAME,
    BASE_NAME,
    CLOSE_NAME,
    DECIMAL_NAME,
    PATIENCE_SECONDS,
    START_TEXTS,
    RunningWindow,
    extents,
    setUpModule,
    wait_for_value,
)
from scenarios import CONTROLS

HINT = CONTROLS["hint"].text


def wait_for_typing(program, field):
    wait_for_typing_into(program.window, field, PATIENCE_SECONDS)


def press(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", "--", text], check=True)


def texts_read(accessible):
    """The name, the description and, where it has one, the text of an object."""
    read = [accessible.name, accessible.description]
    try:
        read.append(text_of(accessible))
    except NotImplementedError:
        pass
    return read


class AccessibilityTest(unittest.TestCase):
    def test_window_and_controls_are_named_as_a_screen_reader_announces_them(self):
        with RunningWindow() as program:
            self.assertEqual(program.window.getRole(), pyatspi.ROLE_FRAME, program.window.getRoleName())
            self.assertEqual(program.window.description, HINT)

            fields = [
                # role, accessible name (from the field's label), text
                (pyatspi.ROLE_TEXT, DECIMAL_NAME, START_TEXTS[0]),
                (pyatspi.ROLE_TEXT, BASE_N_NAME, START_TEXTS[1]),
                (pyatspi.ROLE_SPIN_BUTTON, BASE_NAME, START_TEXTS[2]),
            ]
            for role, name, text in fields:
                with self.subTest(field=name):
                    field = program.control(role, name)
                    self.assertEqual(text_of(field), text)
                    self.assertIn(pyatspi.STATE_FOCUSABLE, states_of(field))
            for name in (DECIMAL_NAME, BASE_N_NAME):
                self.assertIn(pyatspi.STATE_EDITABLE, states_of(program.control(pyatspi.ROLE_TEXT, name)))
            # A screen reader announces a spin button by its value and range.
            base = program.control(pyatspi.ROLE_SPIN_BUTTON, BASE_NAME).queryValue()
            self.assertEqual((base.currentValue, base.minimumValue, base.maximumValue), (16, 2, 16))
            self.assertIn(pyatspi.STATE_FOCUSABLE, states_of(program.control(pyatspi.ROLE_PUSH_BUTTON, CLOSE_NAME)))

            labels = {c.name for c in program.controls() if c.getRole() == pyatspi.ROLE_LABEL}
            self.assertLessEqual({DECIMAL_NAME, BASE_N_NAME, BASE_NAME, CONTROLS["dollar"].text}, labels)
            # The hint shows in the window as a label too; a screen reader
            # reads it once, as the window's description.
            repeating = [(c.getRoleName(), c.name) for c in program.controls() if HINT in texts_read(c)]
            self.assertEqual(repeating, [])

    def test_tab_reaches_every_control_in_order(self):
        order = [
            (pyatspi.ROLE_TEXT, DECIMAL_NAME),
            (pyatspi.ROLE_TEXT, BASE_N_NAME),
            (pyatspi.ROLE_SPIN_BUTTON, BASE_NAME),
            (pyatspi.ROLE_PUSH_BUTTON, CLOSE_NAME),
            (pyatspi.ROLE_TEXT, DECIMAL_NAME),
        ]
        with RunningWindow() as program:
            for step, (role, name) in enumerate(order):
                if step > 0:
                    press("Tab")
                wait_for_value(f"focus after {step} Tab presses", program.focused, [(role, name)])

    def test_typed_keys_show_in_the_fields_names_and_texts(self):
        with RunningWindow() as program:
            decimal = program.control(pyatspi.ROLE_TEXT, DECIMAL_NAME)
            base_n = program.control(pyatspi.ROLE_TEXT, BASE_N_NAME)
            base = program.control(pyatspi.ROLE_SPIN_BUTTON, BASE_NAME)
            # The decimal field starts with the focus and its text selected, so typing replaces it.
            wait_for_typing(program, decimal)
            type_text("255")
            wait_for_value("255 in base 16", lambda: (text_of(decimal), text_of(base_n)), ("255", "FF"))

            # Tab twice to the base field, whose text Tab selects; Down lowers the base.
            press("Tab", "Tab", "Down")
            wait_for_value("base 15", lambda: (text_of(base), base.queryValue().currentValue), ("15", 15))
            wait_for_value("the base-N field named after its caption", lambda: base_n.name, "Basis 15")
            wait_for_value("255 in base 15", lambda: text_of(base_n), "120")

            # Back to the base-N field, whose text Shift+Tab selects; lower-case
            # letters are stored in upper case.
            press("Up", "shift+Tab")
            wait_for_value("base 16 again", lambda: base_n.name, BASE_N_NAME)
            wait_for_typing(program, base_n)
            type_text("ab")
            wait_for_value("AB read as 171", lambda: (text_of(base_n), text_of(decimal)), ("AB", "171"))

    def test_a_write_over_the_bus_into_the_unfocused_base_n_field_converts(self):
        # As a screen reader or an on-screen keyboard writes: the decimal
        # field keeps the focus, the base-N field's text is set, then added to.
        with RunningWindow() as program:
            decimal = program.control(pyatspi.ROLE_TEXT, DECIMAL_NAME)
            base_n = program.control(pyatspi.ROLE_TEXT, BASE_N_NAME)
            wait_for_value("focus on the decimal field", program.focused, [(pyatspi.ROLE_TEXT, DECIMAL_NAME)])

            self.assertTrue(base_n.queryEditableText().setTextContents("FF"))
            wait_for_value("FF set, read as 255", lambda: (text_of(base_n), text_of(decimal)), ("FF", "255"))
            wait_for_value("focus with the written field", program.focused, [(pyatspi.ROLE_TEXT, BASE_N_NAME)])

            press("shift+Tab")
            wait_for_value("focus back on the decimal field", program.focused, [(pyatspi.ROLE_TEXT, DECIMAL_NAME)])
            self.assertTrue(base_n.queryEditableText().insertText(0, "1", 1))
            wait_for_value("1FF read as 511", lambda: (text_of(base_n), text_of(decimal)), ("1FF", "511"))


class HighDensityTest(unittest.TestCase):
    def layout_in_device_pixels(self, scale_factor):
        """At one scale factor, in the X server's pixels: the window's outer
        size, its client area's size, and the box of each control that shows,
        relative to the client area, by role and name."""
        with RunningWindow(scale_factor) as program:
            client = program.device_size()
            window_x, window_y, logical_width, _ = extents(program.window)
            # AT-SPI may report logical or device pixels; scale to device pixels.
            ratio = client[0] / logical_width
            boxes = {}
            # Hidden controls (the dollar sign in other bases, idle scroll bars) have no place to keep.
            for control in (c for c in program.controls() if pyatspi.STATE_SHOWING in states_of(c)):
                x, y, w, h = extents(control)
                key = (control.getRoleName(), control.name)
                self.assertNotIn(key, boxes, "two controls share a role and a name")
                boxes[key] = tuple(round(v * ratio) for v in (x - window_x, y - window_y, w, h))
            return program.device_outer_size(), client, boxes

    def assertDoubled(self, doubled, single, tolerance=1):
        """Each number of doubled is twice that of single, give or take tolerance."""
        self.assertEqual(len(doubled), len(single))
        for got, want in zip(doubled, (2 * v for v in single)):
            self.assertLessEqual(abs(got - want), tolerance, f"{doubled} is not twice {single}")

    def test_scale_factor_two_doubles_the_window_and_keeps_every_control_in_place(self):
        outer_1x, _, boxes_1x = self.layout_in_device_pixels(1)
        outer_2x, (width_2x, height_2x), boxes_2x = self.layout_in_device_pixels(2)

        # The frame is the window manager's and keeps its thickness, so the
        # outer size is what doubles. Qt hands the frame's margins to the
        # window in whole logical pixels, so at scale 2 the outer size may be
        # off by one logical pixel, 2 device pixels.
        self.assertDoubled(outer_2x, outer_1x, tolerance=2)
        self.assertEqual(boxes_2x.keys(), boxes_1x.keys())
        self.assertIn(("text", DECIMAL_NAME), boxes_1x)
        for key, box in boxes_1x.items():
            with self.subTest(control=key):
                self.assertDoubled(boxes_2x[key], box)
                x, y, w, h = boxes_2x[key]
                self.assertTrue(0 <= x and 0 <= y and x + w <= width_2x and y + h <= height_2x, "outside the window")

if __name__ == "__main__":
    unittest.main(verbosity=2)
