"""The tests' own tables checked before any driver plays them: that every row
reads by the rules of its file's top comment, and that the texts a row
expects agree with Python's own reading of digits, apart from the program's
conversion. Run with tests/support on the Python path:

    python3 check_tables.py
"""

import re
import unittest

from scenarios import CONTROLS, PLATFORMS, read_scenarios, read_table, HERE

INT_RANGE = 2**32


def expected(scenario):
    """The last value that each check of the scenario expects."""
    return {step.arguments[0]: step.arguments[1:] for step in scenario.steps if step.word == "expect"}


def base_read(text):
    """The base as the base field reads plain texts: its digits, 2 when empty;
    None for the texts this check leaves to the program's own tests."""
    if text == "":
        return 2
    return int(text) if re.fullmatch(r"\d+", text) else None


class ControlListTest(unittest.TestCase):
    def test_keys_and_names_are_unique(self):
        rows = read_table(HERE / "controls.tsv")
        for column in ("key", "name"):
            values = [row[column] for row in rows]
            self.assertEqual(len(values), len(set(values)), column)

    def test_each_control_has_a_place_and_each_but_a_label_a_size(self):
        for key, control in CONTROLS.items():
            with self.subTest(key):
                self.assertIn(control.kind, {"form", "edit", "spin", "button", "label"})
                self.assertTrue(control.text)
                if control.kind != "form":
                    self.assertIsNotNone(control.left)
                    self.assertIsNotNone(control.top)
                sized = control.width is not None and control.height is not None
                self.assertEqual(sized, control.kind != "label")


class ScenarioTableTest(unittest.TestCase):
    scenarios = read_scenarios()

    def test_every_row_checks_something(self):
        for scenario in self.scenarios:
            with self.subTest(scenario.name):
                self.assertTrue(expected(scenario))

    def test_every_row_runs_somewhere(self):
        for scenario in self.scenarios:
            with self.subTest(scenario.name):
                self.assertLess(len(scenario.cannot), len(PLATFORMS))

    def test_the_focus_goes_only_to_controls_that_take_it(self):
        takers = {key for key, control in CONTROLS.items() if control.kind in {"edit", "spin", "button"}}
        for scenario in self.scenarios:
            for step in scenario.steps:
                if step.word == "expect" and step.arguments[0] == "focus":
                    self.assertIn(step.arguments[1], takers, scenario.name)

    def test_the_two_fields_agree_in_the_base_the_row_expects(self):
        # Only where both texts are plain digits that Python reads as they
        # are: the base-N digits upper-case and below the base.
        compared = 0
        for scenario in self.scenarios:
            checks = expected(scenario)
            if not {"decimal", "baseN", "base"} <= checks.keys():
                continue
            decimal, base_n, base = (checks[name][0] for name in ("decimal", "baseN", "base"))
            base = base_read(base)
            if base is None or not 2 <= base <= 16 or not re.fullmatch(r"-?\d+", decimal):
                continue
            digits = "0123456789ABCDEF"[:base]
            if not base_n or any(character not in digits for character in base_n):
                continue
            with self.subTest(scenario.name):
                self.assertEqual(int(base_n, base) % INT_RANGE, int(decimal) % INT_RANGE)
            compared += 1
        self.assertGreater(compared, 30, "rows compared")


if __name__ == "__main__":
    unittest.main(verbosity=2)
