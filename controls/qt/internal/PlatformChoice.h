#pragma once
// Which windowing system the program asks Qt for, decided from the
// environment and Qt's own command-line options before the application
// object exists. Standard library only, so a test can hand it any environment.
//
// A native Wayland client can neither keep itself above other windows nor
// place itself: the compositor decides both. So where an X display is there
// as well (XWayland, as GNOME and KDE provide it), the window runs on X11.
// A platform the user chose, by QT_QPA_PLATFORM or Qt's -platform option,
// always wins.

#include <functional>
#include <span>

enum class PlatformChoice {
    QtDefault, // leave the choice to Qt
    PreferXcb, // run on X11 through XWayland
    NoDisplay, // neither an X nor a Wayland display: the window cannot show
};

// Returns the value of an environment variable, or nullptr when it is unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

PlatformChoice ChoosePlatform(const EnvironmentLookup& environment,
                              std::span<char* const> arguments);
