#pragma once
// Which windowing system the program asks Qt for, decided from the
// environment, Qt's own command-line options and whether the displays named
// there open, before the application object exists: Qt ends the program with
// an abort when the platform it tries cannot start. Standard library only, so
// a test can hand it any environment and any displays.
//
// A native Wayland client can neither keep itself above other windows nor
// place itself: the compositor decides both. So where an X display is there
// as well (XWayland, as GNOME and KDE provide it), the window runs on X11.
// DISPLAY may also name an X server that is gone (left over from an ssh or
// sudo session, or a crashed XWayland): then a Wayland display that opens
// shows the window natively, and with neither the program has no display. A
// platform the user chose, by QT_QPA_PLATFORM or Qt's -platform option,
// always wins and is never probed.

#include <functional>
#include <span>

enum class PlatformChoice {
    QtDefault, // leave the choice to Qt: the one display that is named opens
    PreferXcb, // run on X11 through XWayland, natively on Wayland should X fail after all
    Wayland,   // natively on Wayland: the X display named does not open
    NoDisplay, // no display named, or none that opens: the window cannot show
};

// Returns the value of an environment variable, or nullptr when it is unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Whether the display that a variable's value names (DISPLAY's ":0",
// WAYLAND_DISPLAY's "wayland-0") can be opened now.
using DisplayOpens = std::function<bool(const char* display)>;

struct DisplayProbes {
    DisplayOpens x11;
    DisplayOpens wayland;
};

PlatformChoice ChoosePlatform(const EnvironmentLookup& environment,
                              std::span<char* const> arguments, const DisplayProbes& probes);
