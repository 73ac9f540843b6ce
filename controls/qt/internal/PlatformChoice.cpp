#include "PlatformChoice.h"

#include <algorithm>
#include <string_view>

namespace {

bool IsSet(const EnvironmentLookup& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

// Qt reads "-platform NAME" and "--platform NAME" from the command line.
bool PlatformOptionGiven(std::span<char* const> arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const char* argument) {
        const std::string_view option = argument == nullptr ? "" : argument;
        return option == "-platform" || option == "--platform";
    });
}

} // namespace

PlatformChoice ChoosePlatform(const EnvironmentLookup& environment,
                              std::span<char* const> arguments) {
    if (IsSet(environment, "QT_QPA_PLATFORM") || PlatformOptionGiven(arguments)) {
        return PlatformChoice::QtDefault;
    }
    const bool x11 = IsSet(environment, "DISPLAY");
    const bool wayland = IsSet(environment, "WAYLAND_DISPLAY");
    if (x11 && wayland) {
        return PlatformChoice::PreferXcb;
    }
    if (!x11 && !wayland) {
        return PlatformChoice::NoDisplay;
    }
    return PlatformChoice::QtDefault;
}
