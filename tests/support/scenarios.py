"""The tests' two tables, read for the Python drivers: the window's controls
(controls.tsv) and the cases a user meets in the window (scenarios.tsv).
Each file's top comment says what its columns and words mean; this module
reads them by those rules and refuses a row that breaks them."""

import dataclasses
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
PLATFORMS = ("linux", "wine", "web")
CHECK_COLUMNS = ("decimal", "baseN", "base", "caption", "dollar", "focus", "selected")


def read_table(path):
    """The rows of a tab-separated file as dicts keyed by its header; a cell
    missing at a row's end is empty."""
    lines = [line for line in path.read_text(encoding="utf-8").splitlines() if line and not line.startswith("#")]
    header = lines[0].split("\t")
    rows = []
    for number, line in enumerate(lines[1:], 2):
        cells = line.split("\t")
        if len(cells) > len(header):
            raise ValueError(f"{path.name}: row {number} has {len(cells)} cells for {len(header)} columns")
        rows.append(dict(zip(header, cells + [""] * (len(header) - len(cells)))))
    return rows


@dataclasses.dataclass(frozen=True)
class Control:
    key: str
    name: str
    kind: str
    left: int | None
    top: int | None
    width: int | None
    height: int | None
    text: str


def _number(cell):
    return int(cell) if cell else None


def read_controls():
    """The window's controls by their key, in the list's order."""
    return {
        row["key"]: Control(row["key"], row["name"], row["kind"], _number(row["left"]), _number(row["top"]),
                            _number(row["width"]), _number(row["height"]), row["text"])
        for row in read_table(HERE / "controls.tsv")
    }


CONTROLS = read_controls()


class Text(str):
    """A quoted argument, told apart from a bare word."""


_TOKEN = re.compile(r'\s*(?:(;)|"((?:[^"\\]|\\.)*)"(?:\*(\d+))?|([^\s;"]+))')
_ESCAPE = re.compile(r"\\(u\{([0-9A-Fa-f]+)\}|.)")
_ESCAPES = {"n": "\n", "r": "\r", "t": "\t", '"': '"', "\\": "\\"}


def _unescape(piece):
    def replace(match):
        if match.group(2):
            return chr(int(match.group(2), 16))
        if match.group(1) not in _ESCAPES:
            raise ValueError(f"unknown escape \\{match.group(1)} in {piece!r}")
        return _ESCAPES[match.group(1)]

    return _ESCAPE.sub(replace, piece)


def tokenize(cell):
    """The cell's steps, each a list of arguments: Text for a text (its quoted
    pieces joined), str for a bare word."""
    steps, arguments, position = [], [], 0
    joining = False  # whether the last argument is a text the next piece joins
    while position < len(cell.rstrip()):
        match = _TOKEN.match(cell, position)
        if not match:
            raise ValueError(f"cannot read {cell[position:]!r}")
        position = match.end()
        separator, quoted, repeat, word = match.groups()
        if separator:
            steps.append(arguments)
            arguments, joining = [], False
        elif word is not None:
            arguments.append(word)
            joining = False
        else:
            piece = _unescape(quoted) * int(repeat or 1)
            if joining:
                arguments[-1] = Text(arguments[-1] + piece)
            else:
                arguments.append(Text(piece))
            joining = True
    if arguments or steps:
        steps.append(arguments)
    return steps


@dataclasses.dataclass(frozen=True)
class Step:
    word: str
    arguments: tuple


# Each word's arguments: C a control's key, T a text, D up or down, P a spin
# button or a control, K one key or more, N a number, or a word of a set.
DIRECTIONS = {"up", "down"}
KEYS = {"Tab", "Shift+Tab", "Backspace", "Delete", "Home", "End", "Left", "Right", "Up", "Down", "Enter",
        "Space", "Ctrl+A", "Ctrl+V", "Ctrl+X", "Ctrl+Z", "Shift+Insert", "Alt+F4"}
ACTIONS = {
    "click": "C", "type": "T", "key": "K", "select-all": "", "clipboard": "T", "paste-from-menu": "T",
    "spin": "D", "double-click": "D", "press": "D", "move-to": "P", "hold": "N", "release": "", "idle": "",
    "close-by-frame": "", "watch": "",
}
CHECKS = {
    "decimal": "T", "baseN": "T", "base": "T", "caption": "T", "dollar": {"shown", "hidden"}, "focus": "C",
    "selected": {"all", "none"}, "start-texts": "", "changes": "NNN", "ended": "", "held-steps": "",
    "release-step": "",
}


def _fits(argument, kind):
    if isinstance(kind, set):
        return argument in kind and not isinstance(argument, Text)
    if kind == "T":
        return isinstance(argument, Text)
    if isinstance(argument, Text):
        return False
    return {"C": argument in CONTROLS, "D": argument in DIRECTIONS, "P": argument in DIRECTIONS | CONTROLS.keys(),
            "K": argument in KEYS, "N": argument.isdigit()}[kind]


def _checked(word, arguments, kinds):
    """A step of word with its arguments, once they are what kinds asks for."""
    if kinds == "K":
        fits = bool(arguments) and all(_fits(a, "K") for a in arguments)
    elif isinstance(kinds, set):
        fits = len(arguments) == 1 and _fits(arguments[0], kinds)
    else:
        fits = len(arguments) == len(kinds) and all(_fits(a, k) for a, k in zip(arguments, kinds))
    if not fits:
        raise ValueError(f"{word} cannot take {list(arguments)!r}")
    return Step(word, tuple(arguments))


def _expanded(word, arguments):
    """The steps that one written step stands for: the joined words become
    the actions they join, every check an expect step."""
    if word == "type-into":
        control, text = arguments if len(arguments) == 2 else (None, None)
        return [*_expanded("click", [control]), Step("select-all", ()), *_expanded("type", [text])]
    if word == "paste":
        return [*_expanded("clipboard", arguments), Step("key", ("Ctrl+V",))]
    if word == "paste-into":
        control, text = arguments if len(arguments) == 2 else (None, None)
        return [*_expanded("click", [control]), Step("select-all", ()), *_expanded("paste", [text])]
    if word == "expect":
        if not arguments or arguments[0] not in CHECKS:
            raise ValueError(f"expect cannot check {list(arguments)!r}")
        check = _checked(arguments[0], arguments[1:], CHECKS[arguments[0]])
        return [Step("expect", (check.word, *check.arguments))]
    if word not in ACTIONS:
        raise ValueError(f"unknown step word {word!r}")
    return [_checked(word, arguments, ACTIONS[word])]


def parse_steps(cell):
    steps = []
    for word, *arguments in (step for step in tokenize(cell) if step):
        steps.extend(_expanded(word, arguments))
    return steps


@dataclasses.dataclass(frozen=True)
class Scenario:
    name: str
    cannot: dict  # platform: why it cannot show the case, for each that cannot
    steps: list   # the actions and checks in order, the columns' checks last

    def reason_against(self, platform):
        """Why the platform cannot show the case; None when it can."""
        return self.cannot.get(platform)


def _scenario(row):
    try:
        steps = parse_steps(row["steps"])
        for column in CHECK_COLUMNS:
            if row[column]:
                steps.extend(_expanded("expect", [column, *tokenize(row[column])[0]]))
    except ValueError as fault:
        raise ValueError(f"scenarios.tsv, row {row['name']!r}: {fault}") from None
    return Scenario(row["name"], {p: row[p] for p in PLATFORMS if row[p]}, steps)


def read_scenarios():
    scenarios = [_scenario(row) for row in read_table(HERE / "scenarios.tsv")]
    names = [scenario.name for scenario in scenarios]
    twice = {name for name in names if names.count(name) > 1}
    if twice:
        raise ValueError(f"scenarios.tsv names these rows twice: {sorted(twice)}")
    return scenarios
