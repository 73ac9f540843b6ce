"""The running program as the AT-SPI bus shows it, shared by the Python window tests.

Import it after pyatspi's deprecation warnings are filtered, where a test
filters them.
"""

import pyatspi

import polling
from scenarios import CONTROLS

WINDOW_TITLE = CONTROLS["form"].text


def program_window(pid):
    """The program's window on the bus, None while it is not there."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.get_process_id() == pid:
            for window in application:
                if window is not None and window.name == WINDOW_TITLE:
                    return window
    return None


def applications_on_bus():
    """Each application on the bus with its process and its windows' names, for
    a failure's message."""
    return [(application.name, application.get_process_id(), [w.name for w in application if w is not None])
            for application in pyatspi.Registry.getDesktop(0) if application is not None]


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def states_of(accessible):
    return set(accessible.getState().getStates())


def focused(window):
    """Role and name of each control that has the keyboard focus."""
    return [(c.getRole(), c.name) for c in descendants(window) if pyatspi.STATE_FOCUSED in states_of(c)]


def selected_text(accessible):
    """The text of the field's first selection, "" when none."""
    text = accessible.queryText()
    if text.getNSelections() == 0:
        return ""
    start, end = text.getSelection(0)
    return text.getText(start, end)


def wait_for_typing_into(window, field, patience_seconds):
    """Waits until the field alone has the keyboard focus with its whole text
    selected, so that typed keys replace that text."""
    wanted = [(field.getRole(), field.name)]
    polling.wait_for(f"{field.name} focused with its whole text selected (focused, selected, text)",
                     lambda: (focused(window), selected_text(field), text_of(field)), patience_seconds,
                     accept=lambda seen: seen[0] == wanted and seen[2] != "" and seen[1] == seen[2])
