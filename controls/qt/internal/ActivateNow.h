#pragma once
// Makes a window the active one at once, for an edit that arrives while
// another program is active (a drop, a write over the accessibility bus): the
// window system's own activation comes only after a round trip to the window
// manager, and the edit is now.

#include <QWidget>
#include <cstdint>

// userTime is the X server's time of the user's action that the edit comes
// from (0: unknown); the window manager weighs the request by it, as it does
// a click's.
void ActivateNow(QWidget& window, std::uint32_t userTime = 0);
