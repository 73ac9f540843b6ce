"""A text dragged out of another program and dropped onto the running window.

The drag source is the tests' own small program (DragSource.cpp), a window
showing "777"; the pointer is moved and pressed through the X server with
xdotool, so the X drag-and-drop protocol runs between the two programs as it
does on a desktop. The fields are read over AT-SPI. Run on a private X server
and D-Bus session:

    UMRECHNEN_PROGRAM=path/to/umrechnen UMRECHNEN_DRAG_SOURCE=path/to/drag_source \
        scripts/with-display.sh dbus-run-session -- python3 drop_from_other_program.py
"""

import unittest

import pyatspi

from atspi_window import (  # noqa: F401 (setUpModule is run by unittest)
    BASE_N_NAME,
    DECIMAL_NAME,
    START_TEXTS,
    setUpModule,
    wait_for_value,
)
from drag_and_drop import TwoProgramsCase, before_character, centre, inserted, xdotool


class DropFromOtherProgramTest(TwoProgramsCase):
    def drop_into(self, field, offset):
        self.source.start_drag()
        self.source.hover(self.program, before_character(self.program, field, offset), "copy")
        self.source.release("copy")

    def test_dropped_onto_the_unfocused_base_n_field_goes_in_where_dropped_and_converts(self):
        self.drop_into(self.base_n, 2)

        # Read with Python's own int(), apart from the program's conversion.
        base_n = inserted(START_TEXTS[1], 2)
        wait_for_value("the drop read as base 16", self.fields, (str(int(base_n, 16)), base_n, START_TEXTS[2]))
        wait_for_value("focus with the drop", self.program.focused, [(pyatspi.ROLE_TEXT, BASE_N_NAME)])

    def test_dropped_onto_the_unfocused_decimal_field_goes_in_where_dropped_and_converts(self):
        # Away from the decimal field first, so the drop lands on an unfocused field.
        xdotool("key", "Tab")
        wait_for_value("focus on the base-N field", self.program.focused, [(pyatspi.ROLE_TEXT, BASE_N_NAME)])

        self.drop_into(self.decimal, 3)

        decimal = inserted(START_TEXTS[0], 3)
        wait_for_value("the drop shown in base 16", self.fields, (decimal, f"{int(decimal):X}", START_TEXTS[2]))
        wait_for_value("focus with the drop", self.program.focused, [(pyatspi.ROLE_TEXT, DECIMAL_NAME)])

    def test_the_base_field_refuses_the_drop(self):
        self.source.start_drag()
        # Over the base-N field first, which offers to take it: the base
        # field's refusal below is then an answer of its own, not silence.
        self.source.hover(self.program, centre(self.program, self.base_n), "copy")
        self.source.hover(self.program, centre(self.program, self.base), "ignore")
        self.source.release("ignore")

        self.assertEqual(self.fields(), START_TEXTS)
        # The drag has left the X focus with the source program, so no field
        # of the window shows it now; handed back, the focus must be where it
        # was, not in a field the refused drop passed over.
        self.assertNotIn((pyatspi.ROLE_TEXT, BASE_N_NAME), self.program.focused())
        xdotool("windowactivate", "--sync", self.program.x_window)
        wait_for_value("focus back in the window", self.program.focused, [(pyatspi.ROLE_TEXT, DECIMAL_NAME)])


if __name__ == "__main__":
    unittest.main(verbosity=2)
