#pragma once
// An X atom looked up by its name; xcb only, for the control layer, the
// desktop tests and the startup benchmark's observer alike.

#include <xcb/xcb.h>

// XCB_ATOM_NONE when the server does not answer.
xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name);
