#pragma once
// Whether a display opens, asked before Qt tries it (PlatformChoice.h).

// Connects to the X server that DISPLAY's value names, as Qt would (with the
// user's XAUTHORITY), and disconnects again.
bool X11DisplayOpens(const char* display);

// Connects to the socket of the Wayland compositor that WAYLAND_DISPLAY's
// value names, as libwayland finds it: an absolute path as it is, a name
// inside XDG_RUNTIME_DIR.
bool WaylandDisplayOpens(const char* display);
