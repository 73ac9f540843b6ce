"""A drop that arrives just after the drag source took the X focus.

The toolkit learns of a focus that went to another program only a moment
later, so when the drop comes, the window still counts as active for it while
the X server has its focus elsewhere; the drop must still activate the window
and give the field the focus, as it does when the window had long lost it
(drop_from_other_program.py, whose drag source and helpers this uses). Here
the window holds the X focus while the drag hovers over it, the source takes
the focus back with XSetInputFocus, and the button is released at once. Run
on a private X server and D-Bus session:

    UMRECHNEN_PROGRAM=path/to/umrechnen UMRECHNEN_DRAG_SOURCE=path/to/drag_source \
        scripts/with-display.sh dbus-run-session -- python3 drop_after_source_took_focus.py
"""

import subprocess
import unittest

import pyatspi

# The module, not its test class: a test class among this module's names
# would run here as well.
import drop_from_other_program as dropping
from drop_from_other_program import (  # noqa: F401 (setUpModule is run by unittest)
    before_character,
    inserted,
    setUpModule,
    xdotool,
)
from window_over_atspi import wait_for_value


def x_focus():
    """The X window that holds the keyboard focus, as xdotool names it."""
    return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True,
                          check=True).stdout.strip()


class DropAfterSourceTookFocusTest(unittest.TestCase):
    # The same two programs and fields as there, the decimal field focused.
    setUp = dropping.DropFromOtherProgramTest.setUp
    fields = dropping.DropFromOtherProgramTest.fields

    def test_drop_just_after_the_source_took_the_focus_activates_the_window(self):
        self.source.start_drag()
        self.source.hover(self.program, before_character(self.program, self.base_n, 2), "copy")
        # The press on the source gave it the X focus; the window takes it
        # back while the drag hovers, as a user's Alt+Tab would.
        xdotool("windowactivate", "--sync", self.program.x_window)
        wait_for_value("the window holding the X focus during the drag", x_focus, self.program.x_window)
        wait_for_value("focus on the decimal field during the drag", self.program.focused,
                       [(pyatspi.ROLE_TEXT, "Dezimal")])

        xdotool("windowfocus", self.source.x_window)
        xdotool("mouseup", "1")
        self.source.expect("dropped copy")

        base_n = inserted("5AB2", 2)
        wait_for_value("the drop read as base 16", self.fields, (str(int(base_n, 16)), base_n, "16"))
        wait_for_value("the X focus back on the window with the drop", x_focus, self.program.x_window)
        wait_for_value("focus with the drop", self.program.focused, [(pyatspi.ROLE_TEXT, "Basis 16")])


if __name__ == "__main__":
    unittest.main(verbosity=2)
