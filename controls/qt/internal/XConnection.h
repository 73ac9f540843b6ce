#pragma once
// The X connection the toolkit holds, for the few requests it does not make
// itself.

#include <xcb/xcb.h>

// nullptr on other window systems or before the application object exists.
xcb_connection_t* XConnection();
