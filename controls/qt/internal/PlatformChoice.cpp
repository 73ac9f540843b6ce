#include "PlatformChoice.h"

#include <algorithm>
#include <string_view>

namespace {

const char* SetValue(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Qt reads "-platform NAME" and "--platform NAME" from the command line.
bool PlatformOptionGiven(std::span<char* const> arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
        const std::string_view option = argument == nullptr ? "" : argument;
        return option == "-platform" || option == "--platform";
    });
}

} // namespace

// Each display is probed only when the choice depends on it, X first: where
// both open, the window runs on X11.
PlatformChoice ChoosePlatform(const EnvironmentLookup& environment,
                              std::span<char* const> arguments, const DisplayProbes& probes) {
    if (SetValue(environment, "QT_QPA_PLATFORM") != nullptr || PlatformOptionGiven(arguments)) {
        return PlatformChoice::QtDefault;
    }
    const char* x11 = SetValue(environment, "DISPLAY");
    const char* wayland = SetValue(environment, "WAYLAND_DISPLAY");
    if (x11 != nullptr && probes.x11(x11)) {
        return wayland != nullptr ? PlatformChoice::PreferXcb : PlatformChoice::QtDefault;
    }
    if (wayland != nullptr && probes.wayland(wayland)) {
        return x11 != nullptr ? PlatformChoice::Wayland : PlatformChoice::QtDefault;
    }
    return PlatformChoice::NoDisplay;
}
