#!/usr/bin/env python3
"""Prints the benchmark table from the results that scripts/bench.sh collects.

    table.py RESULTS_DIR

RESULTS_DIR holds conversion.json (Google Benchmark, with repetitions),
keystroke.txt, startup.txt, startup-gnome.txt, footprint.txt and
callgrind.txt. Every row shows our figure, the reference's, their ratio and
the goal for that ratio; a row whose ratio is above its goal says MISSED.
"""

import json
import pathlib
import statistics
import sys


def conversion_rows(path):
    medians = {}
    for run in json.loads(path.read_text())["benchmarks"]:
        if run.get("aggregate_name") == "median":
            job, side = run["run_name"].rsplit("/", 1)
            medians.setdefault(job, {})[side] = 1e9 / run["items_per_second"]
    for job, sides in sorted(medians.items()):
        yield (f"{job} (ns/call, vs std)", sides["ours"], sides["std"], 1.2)


def fields(line):
    words = line.split()
    return words, {key: float(value) for key, value in
                   (word.split("=") for word in words if "=" in word)}


def keystroke_rows(path):
    figures = {}
    for line in path.read_text().splitlines():
        words, values = fields(line)
        if words and words[0] == "keystroke":
            figures[(words[1], words[2])] = values
    # Up/Down only moves the cursor in a bare text field, so the goal for the
    # base field's step is held against a bare spin box, which steps too.
    pairs = [("decimal", "bare-field", "decimal field", 1.5),
             ("base-N", "bare-field", "base-N field", 1.5),
             ("base", "bare-field", "base Up/Down", None),
             ("base", "bare-spin", "base Up/Down", 1.5)]
    for scenario, reference, title, goal in pairs:
        ours, bare = figures[(scenario, "window")], figures[(scenario, reference)]
        keys = int(ours["keys"])
        yield (f"key: {title}, median us ({keys} keys, vs {reference})",
               ours["median_us"], bare["median_us"], goal)
        yield (f"key: {title}, p99 us (vs {reference})", ours["p99_us"], bare["p99_us"], None)


def startup_rows(path, desktop=""):
    runs = {"program": [], "reference": []}
    for line in path.read_text().splitlines():
        words, values = fields(line)
        runs[words[0]].append(values)
    count = len(runs["program"])

    def median(who, key):
        return statistics.median(run[key] for run in runs[who])

    yield (f"start-up to first paint{desktop}, ms (median of {count})",
           median("program", "paint_ms"), median("reference", "paint_ms"), 1.05)
    # The same round's two starts share the machine's load of the moment, so
    # the median of their ratios drifts less than the ratio of the medians.
    paired = statistics.median(ours["paint_ms"] / theirs["paint_ms"]
                               for ours, theirs in zip(runs["program"], runs["reference"]))
    yield (f"start-up to first paint{desktop}, median of the rounds' ratios", paired, 1.0, 1.05)
    yield (f"peak RSS 1 s after first paint{desktop}, KiB", median("program", "hwm_kb"),
           median("reference", "hwm_kb"), 1.05)
    yield (f"shared objects loaded{desktop}", median("program", "libs"),
           median("reference", "libs"), None)


def pair_rows(path, titles):
    values = {}
    for line in path.read_text().splitlines():
        name, program, reference = line.split()
        values[name] = (float(program), float(reference))
    for name, title in titles.items():
        yield (title, *values[name], None)


def format_number(value):
    return f"{value:,.0f}" if value >= 1000 else f"{value:.3g}"


def main():
    results = pathlib.Path(sys.argv[1])
    rows = [
        *conversion_rows(results / "conversion.json"),
        *keystroke_rows(results / "keystroke.txt"),
        *startup_rows(results / "startup.txt"),
        *startup_rows(results / "startup-gnome.txt", " (GNOME)"),
        *pair_rows(results / "footprint.txt", {"binary": "binary size, bytes",
                                                    "stripped": "binary size stripped, bytes"}),
        *pair_rows(results / "callgrind.txt",
                   {"instructions": "start-up instructions to first paint (callgrind Ir)"}),
    ]
    header = ("measure", "ours", "reference", "ratio", "goal", "")
    lines = [header] + [
        (title, format_number(ours), format_number(reference), f"{ours / reference:.2f}",
         f"<= {goal}" if goal else "", "MISSED" if goal and ours / reference > goal else "")
        for title, ours, reference, goal in rows
    ]
    widths = [max(len(line[column]) for line in lines) for column in range(len(header))]
    for index, line in enumerate(lines):
        print(" | ".join(cell.ljust(width) if column == 0 else cell.rjust(width)
                         for column, (cell, width) in enumerate(zip(line, widths))))
        if index == 0:
            print("-+-".join("-" * width for width in widths))


if __name__ == "__main__":
    main()
