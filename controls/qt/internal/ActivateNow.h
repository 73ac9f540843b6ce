#pragma once
// Makes a window the active one at once, for an edit that arrives while
// another program is active (a drop, a write over the accessibility bus): the
// window system's own activation comes only after a round trip to the window
// manager, and the edit is now.

#include <QWidget>
#include <cstdint>

// Starts noting the time of each drop the X server delivers; called once the
// application object exists, before the first drop can arrive. Does nothing
// on other window systems.
void WatchDropTimes();

// The X server's time of the latest drop delivered, 0 when none (or not on X).
std::uint32_t LatestDropTime();

// Whether the window system has its keyboard focus on the window, as opposed
// to the toolkit's own notion, which lags behind a focus that went to another
// program. True where that cannot be asked (not on X).
bool HasWindowSystemFocus(const QWidget& window);

// userTime is the X server's time of the user's action that the edit comes
// from (0: unknown); the window manager weighs the request by it, as it does
// a click's.
void ActivateNow(QWidget& window, std::uint32_t userTime = 0);
