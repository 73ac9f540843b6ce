"""A drop that arrives just after the drag source took the X focus.

The toolkit learns of a focus that went to another program only a moment
later, so when the drop comes, the window still counts as active for it while
the X server has its focus elsewhere; the drop must still activate the window
and give the field the focus, as it does when the window had long lost it
(drop_from_other_program.py; the drag source and helpers of
tests/support/drag_and_drop.py). Here
the window holds the X focus while the drag hovers over it, the source takes
the focus back with XSetInputFocus, and the button is released at once. Run
on a private X server and D-Bus session:

    UMRECHNEN_PROGRAM=path/to/umrechnen UMRECHNEN_DRAG_SOURCE=path/to/drag_source \
        scripts/with-display.sh dbus-run-session -- python3 drop_after_source_took_focus.py
"""

import subprocess
import unittest

import pyatspi

from atspi_window import (  # noqa: F401 (setUpModule is run by unittest)
    BASE_N_NAME,
    DECIMAL_NAME,
    START_TEXTS,
    setUpModule,
    wait_for_value,
)
from drag_and_drop import TwoProgramsCase, before_character, inserted, xdotool


def x_focus():
    """The X window that holds the keyboard focus, as xdotool names it."""
    return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                          check=True).stdout.strip()


class DropAfterSourceTookFocusTest(TwoProgramsCase):
    def test_drop_just_after_the_source_took_the_focus_activates_the_window(self):
        self.source.start_drag()
        self.source.hover(self.program, before_character(self.program, self.base_n, 2), "copy")
        # The press on the source gave it the X focus; the window takes it
        # back while the drag hovers, as a user's Alt+Tab would.
        xdotool("windowactivate", "--sync", self.program.x_window)
        wait_for_value("the window holding the X focus during the drag", x_focus, self.program.x_window)
        wait_for_value("focus on the decimal field during the drag", self.program.focused,
                       [(pyatspi.ROLE_TEXT, DECIMAL_NAME)])

        xdotool("windowfocus", self.source.x_window)
        xdotool("mouseup", "1")
        self.source.expect("dropped copy")

        base_n = inserted(START_TEXTS[1], 2)
        wait_for_value("the drop read as base 16", self.fields, (str(int(base_n, 16)), base_n, START_TEXTS[2]))
        wait_for_value("the X focus back on the window with the drop", x_focus, self.program.x_window)
        wait_for_value("focus with the drop", self.program.focused, [(pyatspi.ROLE_TEXT, BASE_N_NAME)])


if __name__ == "__main__":
    unittest.main(verbosity=2)
