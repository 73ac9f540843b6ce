#!/usr/bin/env python3
"""Prints the benchmark table from the results that scripts/bench.sh collects.

    table.py RESULTS_DIR

RESULTS_DIR holds conversion/*.json (one Google Benchmark run a round),
keystroke.txt, startup.txt, startup-gnome.txt, footprint.txt and
callgrind.txt; where the Windows program ran under Wine, startup-wine.txt
and footprint-wine.txt; and where the page was built, web-paint-BROWSER.txt
(one per browser) and web-size.txt. Every row shows our figure, the
reference's, their ratio and the goal for that ratio.

A figure measured in rounds, ours and the reference's by turns, gives one
ratio a round: the two sides of a round share the machine's load of the
moment. Such a row's ratio is the median of the rounds' ratios, shown with a
bootstrap 95% interval of that median. Its verdict is MISSED only when the
whole interval lies above the goal, UNSURE when the interval holds the goal,
met when it lies at or below the goal. A figure taken once (sizes, counted
instructions) has no interval; it misses its goal when its ratio is above it.
The bootstrap's seed is fixed, so the same raw figures give the same table.
"""

import json
import pathlib
import random
import statistics
import sys
from dataclasses import dataclass
from functools import cached_property

BOOTSTRAP_RESAMPLES = 4000
BOOTSTRAP_SEED = 20261219


@dataclass
class Row:
    title: str
    ours: float
    reference: float
    goal: float | None
    ratios: list[float] | None = None  # one a round; None for a figure taken once

    def ratio(self):
        return statistics.median(self.ratios) if self.ratios else self.ours / self.reference

    @cached_property
    def interval(self):
        return bootstrap_interval(self.ratios) if self.ratios else None

    def verdict(self):
        return verdict(self.interval or (self.ratio(), self.ratio()), self.goal)


def bootstrap_interval(ratios, confidence=0.95):
    """The bootstrap percentile interval of the median of `ratios`."""
    draw = random.Random(BOOTSTRAP_SEED)
    medians = sorted(statistics.median(draw.choices(ratios, k=len(ratios)))
                     for _ in range(BOOTSTRAP_RESAMPLES))
    tail = (1 - confidence) / 2
    return (medians[round(tail * (BOOTSTRAP_RESAMPLES - 1))],
            medians[round((1 - tail) * (BOOTSTRAP_RESAMPLES - 1))])


def verdict(interval, goal):
    if goal is None:
        return ""
    low, high = interval
    if low > goal:
        return "MISSED"
    return "UNSURE" if high > goal else "met"


def rounds_row(title, ours, reference, goal):
    """A row from the figures of the same rounds, ours[i] beside reference[i]."""
    return Row(title, statistics.median(ours), statistics.median(reference), goal,
               [mine / theirs for mine, theirs in zip(ours, reference, strict=True)])


def conversion_rows(folder):
    # One file a round; within it Google Benchmark ran every routine once, in
    # a shuffled order, so each pair shares that round's few seconds.
    times = {}
    for path in sorted(folder.glob("*.json")):
        for run in json.loads(path.read_text())["benchmarks"]:
            job, side = run["run_name"].rsplit("/", 1)
            times.setdefault(job, {}).setdefault(side, []).append(1e9 / run["items_per_second"])
    for job, sides in sorted(times.items()):
        yield rounds_row(f"{job} (ns/call, vs std, {len(sides['ours'])} rounds)",
                         sides["ours"], sides["std"], 1.2)


def fields(line):
    words = line.split()
    return words, {key: float(value) for key, value in
                   (word.split("=") for word in words if "=" in word)}


def keystroke_rows(path):
    rounds = {}
    for line in path.read_text().splitlines():
        words, values = fields(line)
        if words and words[0] == "keystroke":
            rounds.setdefault((words[1], words[2]), []).append(values)

    def figures(key, statistic):
        return [values[statistic] for values in rounds[key]]

    # Each goal is held against the bare widgets that do a key's required
    # work too: a key in either field writes the other field, which the bare
    # pair does with Qt alone; Up/Down only moves the cursor in a bare text
    # field, so the base field's step is held against a bare spin box, which
    # steps too. The bare field alone shows what the toolkit's own key costs.
    pairs = [("decimal", "bare-field", "decimal field", None),
             ("decimal", "bare-pair", "decimal field", 1.5),
             ("base-N", "bare-field", "base-N field", None),
             ("base-N", "bare-pair", "base-N field", 1.5),
             ("base", "bare-field", "base Up/Down", None),
             ("base", "bare-spin", "base Up/Down", 1.5)]
    for scenario, reference, title, goal in pairs:
        ours, bare = (scenario, "window"), (scenario, reference)
        keys = int(rounds[ours][0]["keys"])
        count = len(rounds[ours])
        yield rounds_row(f"key: {title}, median us ({count} rounds of {keys} keys, vs {reference})",
                         figures(ours, "median_us"), figures(bare, "median_us"), goal)
        yield rounds_row(f"key: {title}, a round's p99 us (vs {reference})",
                         figures(ours, "p99_us"), figures(bare, "p99_us"), None)


def sides(path):
    """Each line's figures under its first word, program or reference, in
    the order of the rounds."""
    runs = {"program": [], "reference": []}
    for line in path.read_text().splitlines():
        words, values = fields(line)
        runs[words[0]].append(values)
    return runs


def startup_rows(path, desktop="", libraries=True):
    runs = sides(path)

    def figures(who, key):
        return [run[key] for run in runs[who]]

    def row(title, key, goal):
        return rounds_row(title, figures("program", key), figures("reference", key), goal)

    count = len(runs["program"])
    yield row(f"start-up to first paint{desktop}, ms ({count} rounds)", "paint_ms", 1.05)
    yield row(f"peak RSS 1 s after first paint{desktop}, KiB", "hwm_kb", 1.05)
    if libraries:
        yield row(f"shared objects loaded{desktop}", "libs", None)


def web_rows(results):
    """The page's first paint of the form in each browser against the bare
    HTML page, and the size of its files; none where the page was not built."""
    for path in sorted(results.glob("web-paint-*.txt")):
        browser = path.stem.removeprefix("web-paint-")
        runs = sides(path)
        ours, bare = ([run["paint_ms"] for run in runs[side]] for side in ("program", "reference"))
        yield rounds_row(f"page's first paint of the form, {browser}, ms ({len(ours)} rounds, vs bare HTML)",
                         ours, bare, None)
    size = results / "web-size.txt"
    if size.exists():
        yield from pair_rows(size, {"gzip": "page's files gzip -9, bytes (vs bare HTML)",
                                    "bytes": "page's files, bytes (vs bare HTML)"})


def pair_rows(path, titles):
    values = {}
    for line in path.read_text().splitlines():
        name, program, reference = line.split()
        values[name] = (float(program), float(reference))
    for name, title in titles.items():
        yield Row(title, *values[name], None)


def wine_rows(results):
    """The Windows program under Wine beside the bare Win32 window, where
    scripts/bench.sh could run them. Wine's own shared objects, the same for
    both, are no figure of the program's."""
    startup = results / "startup-wine.txt"
    if not startup.exists():
        return
    yield from startup_rows(startup, " under Wine", libraries=False)
    yield from pair_rows(results / "footprint-wine.txt", {"binary": "exe size, bytes",
                                                          "stripped": "exe size stripped, bytes"})


def format_number(value):
    return f"{value:,.0f}" if value >= 1000 else f"{value:.3g}"


def cells(row):
    interval = row.interval
    spread = f"{interval[0]:.2f} - {interval[1]:.2f}" if interval else "single figure"
    return (row.title, format_number(row.ours), format_number(row.reference),
            f"{row.ratio():.2f}", spread, f"<= {row.goal}" if row.goal else "", row.verdict())


def main():
    results = pathlib.Path(sys.argv[1])
    rows = [
        *conversion_rows(results / "conversion"),
        *keystroke_rows(results / "keystroke.txt"),
        *startup_rows(results / "startup.txt"),
        *startup_rows(results / "startup-gnome.txt", " (GNOME)"),
        *pair_rows(results / "footprint.txt", {"binary": "binary size, bytes",
                                                    "stripped": "binary size stripped, bytes"}),
        *pair_rows(results / "callgrind.txt",
                   {"instructions": "start-up instructions to first paint (callgrind Ir)"}),
        *wine_rows(results),
        *web_rows(results),
    ]
    header = ("measure", "ours", "reference", "ratio", "95% interval", "goal", "verdict")
    lines = [header] + [cells(row) for row in rows]
    widths = [max(len(line[column]) for line in lines) for column in range(len(header))]
    for index, line in enumerate(lines):
        print(" | ".join(cell.ljust(width) if column == 0 else cell.rjust(width)
                         for column, (cell, width) in enumerate(zip(line, widths))))
        if index == 0:
            print("-+-".join("-" * width for width in widths))


if __name__ == "__main__":
    main()
