#!/usr/bin/env python3
"""The benchmark table's verdicts and pairings, on constructed figures."""

import json
import pathlib
import tempfile
import unittest

import table  # beside this file, which Python puts first on its path


class Verdicts(unittest.TestCase):
    def test_interval_against_goal(self):
        cases = [
            ((1.25, 1.40), 1.2, "MISSED"),
            ((1.10, 1.30), 1.2, "UNSURE"),
            ((1.20, 1.30), 1.2, "UNSURE"),  # the goal itself meets it: not wholly above
            ((0.90, 1.20), 1.2, "met"),
            ((0.90, 1.10), 1.2, "met"),
            ((5.00, 6.00), None, ""),
        ]
        for interval, goal, expected in cases:
            with self.subTest(interval=interval, goal=goal):
                self.assertEqual(table.verdict(interval, goal), expected)

    def test_rounds_decide_through_the_interval_of_their_ratios(self):
        cases = [
            ("steadily above", [1.30, 1.32, 1.28, 1.31, 1.29, 1.30, 1.33], "MISSED"),
            # A busy machine's three rounds of one row, each alone on either side.
            ("a busy machine's rounds", [1.35, 1.18, 1.11], "UNSURE"),
            ("split about the goal", [1.0, 1.4] * 10, "UNSURE"),
            ("level", [0.98, 1.01, 1.00, 0.99, 1.02, 1.00, 0.97, 1.03], "met"),
        ]
        for name, ratios, expected in cases:
            with self.subTest(name):
                row = table.Row(name, 1.0, 1.0, 1.2, ratios)
                low, high = row.interval
                self.assertLessEqual(min(ratios), low)
                self.assertLessEqual(low, row.ratio())
                self.assertLessEqual(row.ratio(), high)
                self.assertLessEqual(high, max(ratios))
                self.assertEqual(row.verdict(), expected)

    def test_a_single_figure_has_no_interval_and_meets_or_misses_by_its_ratio(self):
        for ours, expected in [(110, "MISSED"), (105, "met"), (90, "met")]:
            with self.subTest(ours=ours):
                row = table.Row("size", ours, 100, 1.05)
                self.assertIsNone(row.interval)
                self.assertEqual(row.verdict(), expected)

    def test_the_same_ratios_give_the_same_interval(self):
        ratios = [0.9 + 0.013 * ((7 * index) % 31) for index in range(31)]
        first = table.bootstrap_interval(ratios)
        self.assertEqual(table.bootstrap_interval(list(ratios)), first)
        self.assertLess(first[0], first[1])


class Pairing(unittest.TestCase):
    """Each round's ratio sets ours beside the reference of the same round."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.results = pathlib.Path(self.folder.name)

    def test_start_ups_pair_by_round_whichever_went_first(self):
        # The load doubles every round; ours is always 10% slower than the
        # reference of its own round.
        lines = ["program paint_ms=110 hwm_kb=2 libs=1",
                 "reference paint_ms=100 hwm_kb=2 libs=1",
                 "reference paint_ms=200 hwm_kb=2 libs=1",
                 "program paint_ms=220 hwm_kb=2 libs=1",
                 "program paint_ms=440 hwm_kb=2 libs=1",
                 "reference paint_ms=400 hwm_kb=2 libs=1"]
        path = self.results / "startup.txt"
        path.write_text("\n".join(lines) + "\n")
        paint = next(table.startup_rows(path))
        self.assertEqual((paint.ours, paint.reference), (220, 200))
        self.assertAlmostEqual(paint.interval[0], 1.1)
        self.assertAlmostEqual(paint.interval[1], 1.1)
        self.assertEqual(paint.verdict(), "MISSED")

    def test_keystrokes_pair_by_round_and_hold_the_goal_against_the_reference_that_writes(self):
        # The load doubles every round; in each, the window takes 10% longer
        # than the bare pair and twice as long as the bare field.
        lines = []
        for round_number, load in enumerate([1, 2, 4]):
            for scenario in ("decimal", "base-N", "base"):
                for target, microseconds in [("window", 22), ("bare-pair", 20), ("bare-field", 11),
                                             ("bare-spin", 20)]:
                    lines.append(f"keystroke {scenario} {target} round={round_number} keys=8 "
                                 f"median_us={microseconds * load} p99_us={2 * microseconds * load}")
        path = self.results / "keystroke.txt"
        path.write_text("\n".join(lines) + "\n")
        rows = list(table.keystroke_rows(path))

        def median_row(field, reference):
            [row] = [row for row in rows
                     if row.title.startswith(f"key: {field}, median") and f"vs {reference}" in row.title]
            return row

        for field in ("decimal field", "base-N field"):
            with self.subTest(field):
                paired = median_row(field, "bare-pair")
                self.assertEqual(paired.ratios, [1.1, 1.1, 1.1])
                self.assertEqual(paired.verdict(), "met")
                alone = median_row(field, "bare-field")
                self.assertEqual(alone.ratios, [2.0, 2.0, 2.0])
                self.assertEqual(alone.verdict(), "")

    def test_wine_rows_only_where_the_windows_program_ran(self):
        self.assertEqual(list(table.wine_rows(self.results)), [])

        (self.results / "startup-wine.txt").write_text(
            "program paint_ms=120 hwm_kb=2 libs=31\nreference paint_ms=100 hwm_kb=2 libs=31\n")
        (self.results / "footprint-wine.txt").write_text("binary 900 100\nstripped 450 50\n")
        rows = list(table.wine_rows(self.results))
        self.assertEqual([row.ratio() for row in rows], [1.2, 1.0, 9.0, 9.0])
        self.assertEqual(rows[0].verdict(), "MISSED")
        self.assertFalse(any("shared objects" in row.title for row in rows))

    def test_page_paints_pair_by_round_in_each_browser(self):
        (self.results / "web-paint-firefox.txt").write_text(
            "program paint_ms=150\nreference paint_ms=100\nreference paint_ms=60\nprogram paint_ms=90\n")
        (self.results / "web-paint-chromium.txt").write_text(
            "program paint_ms=40\nreference paint_ms=20\n")
        (self.results / "web-size.txt").write_text("gzip 60000 700\nbytes 190000 1500\n")
        chromium, firefox, gzip, _ = table.web_rows(self.results)
        self.assertIn("chromium", chromium.title)
        self.assertEqual(chromium.ratios, [2.0])
        self.assertIn("firefox", firefox.title)
        self.assertEqual(firefox.ratios, [1.5, 1.5])
        self.assertEqual((gzip.ours, gzip.reference), (60000, 700))

    def test_no_page_built_gives_no_page_rows(self):
        self.assertEqual(list(table.web_rows(self.results)), [])

    def test_conversion_pairs_by_round_file(self):
        # The second round ran on a machine four times slower, both sides alike.
        for name, nanoseconds in [("001", 10), ("002", 40)]:
            runs = [{"run_name": f"IntToDecimal/{side}", "items_per_second": 1e9 / nanoseconds}
                    for side in ("std", "ours")]
            (self.results / f"{name}.json").write_text(json.dumps({"benchmarks": runs}))
        [row] = table.conversion_rows(self.results)
        self.assertEqual(row.ratios, [1.0, 1.0])
        self.assertEqual(row.verdict(), "met")


if __name__ == "__main__":
    unittest.main()
